// The table checker's findings as the window shows them: in short under a
// chosen table's description, in full beside the table's grid.
#pragma once

#include "engine/TableCheck.h"

#include <QString>
#include <QStringList>

/// The lines shown under the description of a chosen table: the first
/// problem of a table that does not load, else the first warning, each with
/// the count of the others; empty for a table without findings.
QStringList ChoiceFindingLines(const TTableCheck& check);

/// Every problem and warning, one line each; a line that says so when
/// there are none.
QStringList AllFindingLines(const TTableCheck& check);

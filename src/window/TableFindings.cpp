/*
 * Turns the result of a table check into lines of text, either one short line for a chosen table
 * or the full list. Both forms let Loads() decide the verdict and pass each finding through
 * LegacyText.
 */
#include "window/TableFindings.h"

#include "window/LegacyText.h"

namespace {

QString Finding(const TTableFinding& finding) {
    return LegacyText(FindingText(finding));
}

// " (and 2 more problems: Show table lists them)", or nothing for none.
QString MoreText(std::size_t more, const char* one, const char* many) {
    // The caller passes the count without the finding already shown: three errors give 2 and
    // "problems", two give 1 and "problem".
    if (more == 0)
        return {};
    return QStringLiteral(" (and %1 more %2: Show table lists them)")
        .arg(more)
        .arg(QString::fromLatin1(more == 1 ? one : many));
}

} // namespace

QStringList ChoiceFindingLines(const TTableCheck& check) {
    // Taking front() and size() - 1 relies on a table that does not load having at least one
    // error.
    if (!check.Loads())
        return {QStringLiteral("This table does not load: ") + Finding(check.errors.front()) +
                MoreText(check.errors.size() - 1, "problem", "problems")};
    if (!check.warnings.empty())
        return {QStringLiteral("Warning: ") + Finding(check.warnings.front()) +
                MoreText(check.warnings.size() - 1, "warning", "warnings")};
    return {};
}

QStringList AllFindingLines(const TTableCheck& check) {
    QStringList lines;
    for (const TTableFinding& finding : check.errors)
        lines << QStringLiteral("Error: ") + Finding(finding);
    for (const TTableFinding& finding : check.warnings)
        lines << QStringLiteral("Warning: ") + Finding(finding);
    // The verdict goes on top but is chosen last, once it is known whether there are findings.
    if (lines.isEmpty())
        lines << QStringLiteral("No problems found: the table loads.");
    else if (check.Loads())
        lines.prepend(QStringLiteral("The table loads."));
    else
        lines.prepend(QStringLiteral("The table does not load: a run with it converts nothing."));
    return lines;
}

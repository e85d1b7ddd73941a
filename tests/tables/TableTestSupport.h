// Running a shipped table over every byte value, for the tables' tests.
#pragma once

#include "engine/ConversionTable.h"

#include <string>

/// The full name of the shipped table `fileName` in tables/.
std::string ShippedTablePath(const std::string& fileName);

/// Converts a file of the 256 byte values, in order, through the shipped
/// table `fileName` with ConvertFile, and expects that each byte becomes its
/// entry in `expected`.
void ExpectConvertsAllByteValues(const std::string& fileName, const TTranslationMap& expected);

/// `fileName` without ".tbl" and with "_" for "-", as a test name.
std::string TestNameOf(const std::string& fileName);

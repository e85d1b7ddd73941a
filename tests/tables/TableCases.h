// The shipped tables that the tests check, each with the independent
// reference it is checked against.
#pragma once

#include "engine/ConversionTable.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

/// A shipped table and what it should make of each byte value.
struct TTableCase {
    std::string fileName;
    /// Where the expected map comes from, for test output.
    std::string reference;
    std::function<TTranslationMap()> expectedMap;
};

/// Every table in tables/, with its reference.
const std::vector<TTableCase>& ShippedTableCases();

/// The full name of the shipped table `fileName` in tables/.
std::string ShippedTablePath(const std::string& fileName);

/// Names a case by its file and reference in test output.
void PrintTo(const TTableCase& testCase, std::ostream* out);

// The part files that interrupted conversions left beside a run's inputs,
// where their outputs are made: removed when a run starts, unless a
// conversion under way holds them.
#pragma once

#include <string>
#include <vector>

/// Removes the leftover part files in the folders of `inputs` (full names);
/// returns the full names of those removed.
std::vector<std::string> RemoveLeftoverParts(const std::vector<std::string>& inputs);

// How often each byte and each pair of adjacent bytes occurs in a sample:
// all that scoring needs of it, whatever charset it is read in.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

struct TBytePair {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    std::uint32_t count = 0;
};

struct TSampleCounts {
    std::array<std::uint32_t, 256> bytes{};
    /// The pairs that occur, each once with its count.
    std::vector<TBytePair> pairs;
    /// The bytes that occur, ascending.
    std::vector<std::uint8_t> present;
};

/// The counts of `sample`.
TSampleCounts CountSample(std::string_view sample);

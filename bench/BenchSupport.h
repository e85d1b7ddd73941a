// What the benchmarks share: their options, a host that does nothing, the
// random input, the permutation table and the median.
#pragma once

#include "engine/ConvertHost.h"

#include <cstdint>
#include <string>
#include <vector>

struct TBenchOptions {
    std::int64_t sizeMiB = 256;
    int runs = 7;
    std::string dir = "/tmp";
};

/// Reads "--size MiB", "--runs N" and "--dir FOLDER" over `options`.
TBenchOptions ParseBenchOptions(int argc, char** argv, TBenchOptions options = {});

/// A host that shows nothing: every operation does nothing, a stretch of
/// progress calls included.
class TNullHost : public IConvertHost {
public:
    void ShowProgress(std::int64_t, std::int64_t) override {}
    void ProcessPendingEvents() override {}
    void ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t) override {
        count = end;
    }
};

/// Writes `size` bytes of repeatable random data to `path`.
void WriteRandomFile(const std::string& path, std::int64_t size);

/// A fixed permutation of the 256 byte values.
std::vector<int> BytePermutation();

/// Writes the conversion table of `permutation` to `path`.
void WritePermutationTable(const std::string& path, const std::vector<int>& permutation);

/// The byte values 0 to 255 in order.
std::vector<int> AllByteValues();

/// The tr(1) set that names the byte values `values` in order, as octal escapes.
std::string TrSet(const std::vector<int>& values);

/// The whole content of the file `path`.
std::string FileContent(const std::string& path);

/// The median of `values`.
double Median(std::vector<double> values);

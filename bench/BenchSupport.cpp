/*
 * Makes the data that the benchmarks time and reduces their timings to one figure. The random file
 * and the permutation come from fixed seeds, so repeated runs of a build work on the same bytes.
 * One permutation goes to the converter as a table file and to tr through TrSet, so both apply the
 * same mapping.
 */
#include "BenchSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>

TBenchOptions ParseBenchOptions(int argc, char** argv, TBenchOptions options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        if (name == "--size")
            options.sizeMiB = std::atoll(argv[i + 1]);
        else if (name == "--runs")
            options.runs = std::atoi(argv[i + 1]);
        else if (name == "--dir")
            options.dir = argv[i + 1];
        else
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
    }
    return options;
}

void WriteRandomFile(const std::string& path, std::int64_t size) {
    std::ofstream out(path, std::ios::binary);
    std::mt19937_64 random(42);
    std::vector<std::uint64_t> block(1 << 17); // 1 MiB
    for (std::int64_t written = 0; written < size;) {
        for (auto& word : block)
            word = random();
        // The last block is cut to what is left: 1572864 bytes are written as 1048576 and then
        // 524288.
        auto length = std::min<std::int64_t>(size - written, 1 << 20);
        out.write(reinterpret_cast<const char*>(block.data()), length);
        written += length;
    }
}

std::vector<int> BytePermutation() {
    std::vector<int> permutation(256);
    std::iota(permutation.begin(), permutation.end(), 0);
    std::shuffle(permutation.begin(), permutation.end(), std::mt19937(7));
    return permutation;
}

void WritePermutationTable(const std::string& path, const std::vector<int>& permutation) {
    std::ofstream out(path, std::ios::binary);
    out << "A permutation of every byte value\r\n";
    for (std::size_t i = 0; i < permutation.size(); ++i)
        out << i << "=" << permutation[i] << "\r\n";
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    // An even count averages the two middle values, indexes 1 and 2 of four. At least one value is
    // needed.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<int> AllByteValues() {
    std::vector<int> values(256);
    std::iota(values.begin(), values.end(), 0);
    return values;
}

std::string TrSet(const std::vector<int>& values) {
    std::string set;
    for (int value : values) {
        char text[8];
        // Always three digits, so that a digit after the escape cannot join it: 10 becomes \012.
        std::snprintf(text, sizeof text, "\\%03o", value);
        set += text;
    }
    return set;
}

std::string FileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

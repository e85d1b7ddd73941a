// convertor-cli as a filter.
#include "cli/FilterMode.h"

#include "batch/ResultText.h"
#include "cli/CheckMode.h"
#include "cli/CliProgram.h"
#include "cli/TerminalText.h"
#include "engine/ConversionTable.h"
#include "engine/Translate.h"
#include "runtime/FileDescriptor.h"
#include "runtime/IoError.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Reads are as large as the input gives them (a pipe gives at most 64 KiB),
// translated in place and written at once. 256 KiB blocks stay in the
// processor's second-level cache between the read, the translation and the
// write.
constexpr std::size_t kBlockSize = 256 * 1024;

// Standard input and output, used through the descriptor class and left
// open: they belong to the process, not to the filter.
class TStandardStream {
public:
    TStandardStream(const char* name, int fd) : m_File(TFileDescriptor::Adopt(name, fd)) {}
    TStandardStream(const TStandardStream&) = delete;
    TStandardStream& operator=(const TStandardStream&) = delete;
    ~TStandardStream() { m_File.Release(); }
    TFileDescriptor& File() { return m_File; }

private:
    TFileDescriptor m_File;
};

} // namespace

int RunFilter(const TCliStreams& streams, const std::string& tablePath) {
    // Told with the line at fault and status 2, as a run with files tells it.
    if (const int status = ReportTableLoadProblem(streams, tablePath); status != kExitDone)
        return status;
    TTranslationMap map;
    if (!LoadConversionTable(tablePath, map))
        return Report(streams, kExitUsage,
                      ResultText(crTableCorrupt) + ": " + TerminalText(tablePath));
    const TTranslateFunction translate = BestTranslator();
    std::vector<std::uint8_t> buffer(kBlockSize);
    TStandardStream input("standard input", streams.in);
    TStandardStream output("standard output", fileno(streams.out));
    for (;;) {
        std::size_t length = 0;
        try {
            length = input.File().Read(buffer.data(), buffer.size());
        } catch (const EInOutError& error) {
            return Report(streams, kExitFailed,
                          std::string("read error on standard input: ") + error.Reason());
        }
        if (length == 0)
            return 0;
        translate(map, buffer.data(), buffer.data(), length);
        try {
            output.File().WriteAll(buffer.data(), length);
        } catch (const EInOutError& error) {
            return Report(streams, kExitFailed,
                          std::string("write error on standard output: ") + error.Reason());
        }
    }
}

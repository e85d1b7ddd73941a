#include "engine/ConvertFile.h"

#include "engine/ByteFile.h"
#include "engine/ConversionTable.h"
#include "engine/Translate.h"
#include "runtime/FileSystem.h"

#include <vector>

namespace {

// Large enough that the system calls cost little beside the copying, small
// enough to stay in the processor's cache between the read and the write.
constexpr std::size_t kBlockSize = 256 * 1024;
constexpr std::int64_t kProgressStep = 32;

// Opens the input, reads its first byte and takes its size. An empty input
// fails here, as its first byte cannot be read.
bool ProbeInput(const std::string& inputName, std::uint8_t& probeByte, std::int64_t& total) {
    try {
        TByteFile input = TByteFile::OpenRead(inputName);
        if (input.Read(&probeByte, 1) != 1)
            return false;
        total = input.Size();
        input.Close();
        return true;
    } catch (...) {
        return false;
    }
}

// Creates the output and writes the probe byte into it, untranslated.
bool ProbeOutput(const std::string& outputName, std::uint8_t probeByte) {
    try {
        TByteFile output = TByteFile::Create(outputName);
        output.WritePart(&probeByte, 1);
        output.Close();
        return true;
    } catch (...) {
        return false;
    }
}

// Calls the host at every multiple of the progress step above `from` up to
// and including `to`, in order.
void ReportProgress(IConvertHost& host, std::int64_t from, std::int64_t to, std::int64_t total) {
    for (std::int64_t count = (from / kProgressStep + 1) * kProgressStep; count <= to;
         count += kProgressStep) {
        host.ShowProgress(count, total);
        host.ProcessPendingEvents();
    }
}

// Copies the input through the map into the output until the input's end,
// counting the bytes written in `count`; false when a step fails. Progress is
// reported for the bytes that are written, so the host sees the same counts
// as if each byte were written on its own.
bool CopyTranslated(const TTranslationMap& map, TByteFile& input, TByteFile& output,
                    std::int64_t total, IConvertHost& host, std::int64_t& count) {
    try {
        std::vector<std::uint8_t> block(kBlockSize);
        TTranslateFunction translate = BestTranslator();
        // The end is the size the input has now: a file that grows while it
        // is converted is converted to its new end.
        while (count < input.Size()) {
            std::size_t length = input.Read(block.data(), block.size());
            if (length == 0)
                break;
            translate(map, block.data(), block.data(), length);
            for (std::size_t written = 0; written < length;) {
                std::size_t part = output.WritePart(block.data() + written, length - written);
                ReportProgress(host, count, count + static_cast<std::int64_t>(part), total);
                written += part;
                count += static_cast<std::int64_t>(part);
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Converts the whole input into the output anew. The output ends up holding
// exactly the bytes written, also after a failure. It is overwritten from its
// start and then cut, not emptied first: a file emptied and then written makes
// ext4 write it all out to disk when it is closed, which costs more than the
// conversion.
bool ConvertPass(const TTranslationMap& map, const std::string& inputName,
                 const std::string& outputName, std::int64_t total, IConvertHost& host) {
    try {
        TByteFile input = TByteFile::OpenRead(inputName);
        TByteFile output = TByteFile::OpenRewrite(outputName);
        // An output that is the input itself is emptied before the first
        // read, as creating it again would, and so converts to nothing.
        if (output.IsSameFile(input))
            output.Truncate(0);
        std::int64_t count = 0;
        bool copied = CopyTranslated(map, input, output, total, host, count);
        if (output.Size() > count)
            output.Truncate(count);
        if (!copied)
            return false;
        input.Close();
        output.Close();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TConvertResult ConvertFile(const std::string& tableName, const std::string& inputName,
                           const std::string& outputName, IConvertHost& host) {
    if (!FileExists(tableName))
        return crNoTableFile;
    TTranslationMap map;
    if (!LoadConversionTable(tableName, map))
        return crTableCorrupt;
    std::uint8_t probeByte = 0;
    std::int64_t total = 0;
    if (!ProbeInput(inputName, probeByte, total))
        return crInputReadError;
    if (!ProbeOutput(outputName, probeByte))
        return crOutputWriteError;
    if (!ConvertPass(map, inputName, outputName, total, host))
        return crSeriousError;
    return crDone;
}

#include "engine/ConvertFile.h"

#include "engine/BlockCopier.h"
#include "engine/ConversionTable.h"
#include "runtime/ByteFile.h"
#include "runtime/FileSystem.h"

namespace {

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

// Copies the input through the map into the output until the input's end,
// counting in `count` the bytes written and reported; false when a step
// fails. The host sees the same counts as if each byte were written on its
// own, each call only after the bytes it counts are written.
//
// The copying runs on threads of its own while this thread tells the host,
// a stretch of counts at a time, at least every 10 ms: the host is called
// only on this thread, and a read or write that hangs does not keep it from
// its events. A host that stands for a stretch at once saves the 8 million
// call pairs of 256 MiB: a median 0.81x of dd's time against 1.27x when a
// host with empty calls takes them one by one (convert_bench, five runs).
bool CopyTranslated(const TTranslationMap& map, TByteFile& input, TByteFile& output,
                    std::int64_t total, IConvertHost& host, std::int64_t& count,
                    const TThreadStarter& startThread) {
    try {
        // The end test is made once more after the host has been told of the
        // last bytes, as the host may have made the input grow; a round that
        // finds nothing more to read ends the pass.
        std::int64_t start = 0;
        do {
            start = count;
            TBlockCopier copier(input, output, map, count, startThread);
            for (;;) {
                TCopyProgress progress = copier.Wait();
                host.ShowProgressUpTo(count, progress.written, total);
                if (progress.failed)
                    return false;
                if (progress.ended)
                    break;
            }
        } while (count > start && count < input.Size());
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
                 const std::string& outputName, std::int64_t total, IConvertHost& host,
                 const TThreadStarter& startThread) {
    try {
        TByteFile input = TByteFile::OpenRead(inputName);
        TByteFile output = TByteFile::OpenRewrite(outputName);
        // An output that is the input itself is emptied before the first
        // read, as creating it again would, and so converts to nothing.
        if (output.IsSameFile(input))
            output.Truncate(0);
        std::int64_t count = 0;
        bool copied = CopyTranslated(map, input, output, total, host, count, startThread);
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
    return ConvertFile(tableName, inputName, outputName, host, StartThread);
}

TConvertResult ConvertFile(const std::string& tableName, const std::string& inputName,
                           const std::string& outputName, IConvertHost& host,
                           const TThreadStarter& startThread) {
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
    if (!ConvertPass(map, inputName, outputName, total, host, startThread))
        return crSeriousError;
    return crDone;
}

// The name of a converted copy beside its input.
#include "batch/OutputName.h"

#include "runtime/FileDescriptor.h"
#include "runtime/FileSystem.h"
#include "runtime/IoError.h"

#include <cerrno>

namespace {

// The first name from `n` on that the test finds free; a folder of the name
// does not count, so the name is taken and the conversion fails on it.
std::string FreeName(const std::string& folder, const std::string& fileName, int& n) {
    for (;; ++n) {
        std::string candidate = folder + "C" + std::to_string(n) + "_" + fileName;
        if (!FileExists(candidate))
            return candidate;
    }
}

// The reservation is empty and private until the output replaces it.
constexpr unsigned kReservationMode = 0600;

} // namespace

std::string OutputNameFor(const std::string& inputName) {
    int n = 1;
    return FreeName(ExtractFilePath(inputName), ExtractFileName(inputName), n);
}

TOutputTarget ReserveOutputName(const std::string& inputName,
                                const std::function<void(const std::string&)>& beforeCreate) {
    const std::string folder = ExtractFilePath(inputName);
    const std::string fileName = ExtractFileName(inputName);
    // The exclusive creation is the test: a name it finds taken moves on to
    // the next n, as a test before it would. A test of each name first
    // costs a system call more per file (bench/SmallFilesBench).
    for (int n = 1;; ++n) {
        std::string candidate = folder + "C" + std::to_string(n) + "_" + fileName;
        if (beforeCreate)
            beforeCreate(candidate);
        try {
            TFileDescriptor::CreateExclusive(candidate, kReservationMode).Close();
            return TOutputTarget{candidate, true};
        } catch (const EInOutError& error) {
            if (error.SystemError() != EEXIST || EntryKindOf(candidate) == TEntryKind::Folder)
                return TOutputTarget{candidate, false};
        }
    }
}

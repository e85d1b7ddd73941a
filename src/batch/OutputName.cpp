// The name of a converted copy beside its input, and the test that tells a
// name of that form.
#include "batch/OutputName.h"

#include "runtime/FileDescriptor.h"
#include "runtime/FileSystem.h"
#include "runtime/IoError.h"

#include <cerrno>
#include <climits>

namespace {

std::string NumberedName(const std::string& folder, const std::string& fileName, int n) {
    return folder + "C" + std::to_string(n) + "_" + fileName;
}

// The first name from `n` on that the test finds free and that `taken`
// holds not; a folder of the name does not count, so the name is taken and
// the conversion fails on it.
std::string FreeName(const std::string& folder, const std::string& fileName, int& n,
                     const std::set<std::string>& taken = {}) {
    for (;; ++n) {
        std::string candidate = NumberedName(folder, fileName, n);
        if (!taken.contains(candidate) && !FileExists(candidate))
            return candidate;
    }
}

// The folder prefix that the output of `inputName` goes into.
std::string OutputFolderOf(const std::string& inputName, const std::string& outputFolder) {
    return outputFolder.empty() ? ExtractFilePath(inputName) : outputFolder;
}

// The reservation is empty and private until the output replaces it.
constexpr unsigned kReservationMode = 0600;

} // namespace

bool IsOutputName(std::string_view name) {
    // OutputNameFor counts n up from 1 in a 32-bit integer and writes it
    // plainly, so "C0_", "C01_" and numbers beyond that range are never its.
    if (name.size() < 4 || name[0] != 'C' || name[1] < '1' || name[1] > '9')
        return false;
    long long n = 0;
    std::size_t i = 1;
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        n = n * 10 + (name[i] - '0');
        if (n > INT_MAX)
            return false;
    }
    return i < name.size() - 1 && name[i] == '_';
}

std::string OutputNameFor(const std::string& inputName) {
    int n = 1;
    return FreeName(ExtractFilePath(inputName), ExtractFileName(inputName), n);
}

std::string OutputNameFor(const std::string& inputName, const std::string& outputFolder,
                          const std::set<std::string>& taken) {
    int n = 1;
    return FreeName(OutputFolderOf(inputName, outputFolder), ExtractFileName(inputName), n, taken);
}

std::string FirstOutputName(const std::string& inputName, const std::string& outputFolder) {
    return NumberedName(OutputFolderOf(inputName, outputFolder), ExtractFileName(inputName), 1);
}

bool MakeFolderPath(const std::string& folder) {
    if (folder.empty() || DirectoryExists(folder))
        return true;
    std::string parent = folder;
    while (!parent.empty() && parent.back() == '/')
        parent.pop_back();
    parent = ExtractFilePath(parent);
    if (!parent.empty() && !MakeFolderPath(parent))
        return false;
    // Made meanwhile by another run: as good as made here.
    return CreateDir(folder) || DirectoryExists(folder);
}

TOutputTarget ReserveOutputName(const std::string& inputName,
                                const std::function<void(const std::string&)>& beforeCreate) {
    return ReserveOutputName(inputName, "", beforeCreate);
}

TOutputTarget ReserveOutputName(const std::string& inputName, const std::string& outputFolder,
                                const std::function<void(const std::string&)>& beforeCreate) {
    const std::string folder = OutputFolderOf(inputName, outputFolder);
    MakeFolderPath(outputFolder);
    const std::string fileName = ExtractFileName(inputName);
    // The first name is created at once, its creation being its test: in a
    // folder without earlier outputs it is free, and a test before it would
    // cost a system call more per file (bench/SmallFilesBench). Once a name
    // was taken, earlier outputs likely hold the next ones too, and a test
    // passes over each more cheaply than a creation.
    for (int n = 1;; ++n) {
        std::string candidate =
            n == 1 ? NumberedName(folder, fileName, n) : FreeName(folder, fileName, n);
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

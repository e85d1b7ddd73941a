// The name of a converted copy beside its input.
#include "batch/OutputName.h"

#include "runtime/FileSystem.h"

std::string OutputNameFor(const std::string& inputName) {
    const std::string folder = ExtractFilePath(inputName);
    const std::string fileName = ExtractFileName(inputName);
    // Only tested, not reserved: ConvertFile creates the file. A folder of the
    // name does not count, so the name is taken and the conversion fails on it.
    for (int n = 1;; ++n) {
        std::string candidate = folder + "C" + std::to_string(n) + "_" + fileName;
        if (!FileExists(candidate)) {
            return candidate;
        }
    }
}

// A private temporary folder for the files that a fuzz target reads, made
// once per run and removed at its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class TFuzzFolder {
public:
    TFuzzFolder();
    ~TFuzzFolder();
    TFuzzFolder(const TFuzzFolder&) = delete;
    TFuzzFolder& operator=(const TFuzzFolder&) = delete;

    /// The folder's name, ending with "/".
    const std::string& Path() const { return m_Path; }
    /// Writes the `size` bytes of `data` to the file `name` of the folder,
    /// replacing it; its full name. Ends the run when the file cannot be
    /// written, since the target would then test nothing.
    std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const;

private:
    std::string m_Path;
};

/// The folder of this run, made on first use.
const TFuzzFolder& FuzzFolder();

/// Ends the run with `what` as the finding when `condition` is false: a
/// broken promise of the code under test counts as a crash.
void FuzzCheck(bool condition, const char* what);

// The output of one conversion while it is written: a file without a name in
// the output's folder (a hidden part file where the file system has no
// unnamed files) that takes the output's name only when the conversion ends, so that
// the name never holds a part of a conversion; or, where the name is a pipe
// or a device, that file itself.
#pragma once

#include "engine/ConvertResult.h"
#include "runtime/ByteFile.h"

#include <cstdint>
#include <optional>
#include <string>

class TOutputFile {
public:
    /// Opens the output for `target` with the permission bits `permissions`
    /// (less the umask); `input` is the open input, which an output of the
    /// same file must not overwrite. Unnamed files are used when
    /// `unnamedFiles`. Raises the input/output error.
    TOutputFile(const TOutputTarget& target, unsigned permissions, TByteFile& input,
                bool unnamedFiles);
    /// Drops the output when it was not finished.
    ~TOutputFile();

    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;

    /// The file being written.
    TByteFile& File() { return *m_File; }
    /// True when the name is the input file itself.
    bool SameAsInput() const { return m_SameAsInput; }
    /// Writes `byte` at the start: the disk takes a byte. The conversion
    /// then overwrites it.
    void WriteProbe(std::uint8_t byte);
    /// Cuts the output to `bytes` when `cut`, gives it its name, replacing
    /// what the name held, and closes it.
    void Finish(std::int64_t bytes, bool cut);
    /// Drops what was written; the name keeps what it held.
    void Discard();

private:
    void OpenTemporary(unsigned permissions, bool unnamedFiles);
    void NameUnnamed();
    void PutInPlace(const std::string& hidden);

    std::string m_Name;
    bool m_Reserved = false;
    bool m_Direct = false;
    bool m_Unnamed = false;
    bool m_SameAsInput = false;
    std::string m_Hidden;
    std::optional<TByteFile> m_File;
};

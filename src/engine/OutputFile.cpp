// The output of one conversion while it is written.
#include "engine/OutputFile.h"

#include "engine/PartFile.h"
#include "runtime/FileSystem.h"
#include "runtime/IoError.h"

#include <cerrno>

namespace {

bool IsTaken(const EInOutError& error) {
    return error.SystemError() == EEXIST;
}

} // namespace

TOutputFile::TOutputFile(const TOutputTarget& target, unsigned permissions, TByteFile& input,
                         bool unnamedFiles)
    : m_Name(target.name), m_Reserved(target.reserved) {
    if (!m_Reserved) {
        // A name the caller did not reserve may hold anything: a folder fails,
        // a pipe or device is written to as it is, a file must be writable
        // to be replaced, and a link is replaced, never followed.
        switch (EntryKindOf(m_Name)) {
        case TEntryKind::Folder:
            ThrowIoError(EISDIR, m_Name);
        case TEntryKind::Other:
            m_Direct = true;
            m_File = TByteFile::Of(TFileDescriptor::OpenForUpdate(m_Name));
            return;
        case TEntryKind::File: {
            TFileDescriptor existing = TFileDescriptor::OpenForWritingNoLink(m_Name);
            m_SameAsInput = existing.IsSameFile(input.Descriptor());
            existing.Close();
            break;
        }
        case TEntryKind::Link:
        case TEntryKind::None:
            break;
        }
        // A name too long to be made fails now, not after the whole file was
        // converted under a name that could be.
        CheckNameFits(m_Name);
    }
    OpenTemporary(permissions, unnamedFiles);
}

TOutputFile::~TOutputFile() {
    Discard();
}

void TOutputFile::OpenTemporary(unsigned permissions, bool unnamedFiles) {
    const std::string folder = ExtractFilePath(m_Name);
    if (unnamedFiles) {
        try {
            TFileDescriptor file = TFileDescriptor::CreateUnnamed(folder, permissions);
            // Held from the start, so that once the file has a name a
            // clean-up at another run's start leaves it alone.
            file.TryLock();
            m_File = TByteFile::Of(std::move(file));
            m_Unnamed = true;
            return;
        } catch (const EInOutError& error) {
            if (error.SystemError() != EOPNOTSUPP)
                throw;
        }
    }
    TFileDescriptor file = CreatePartFile(folder, permissions);
    m_Hidden = file.Path();
    m_File = TByteFile::Of(std::move(file));
}

void TOutputFile::WriteProbe(std::uint8_t byte) {
    if (m_Direct)
        m_File->WritePart(&byte, 1);
    else
        m_File->Descriptor().WriteSomeAt(&byte, 1, 0);
}

void TOutputFile::Finish(std::int64_t bytes, bool cut) {
    if (m_Direct) {
        m_File->Close();
        m_File.reset();
        return;
    }
    if (cut)
        m_File->Truncate(bytes);
    if (m_Unnamed)
        NameUnnamed();
    else
        PutInPlace(m_Hidden);
    m_Hidden.clear();
    TByteFile file = std::move(*m_File);
    m_File.reset();
    file.Close();
}

// A free name takes the file at once; a taken one (the reservation, or a file
// to replace) is replaced in one step through a hidden name.
void TOutputFile::NameUnnamed() {
    if (!m_Reserved && EntryKindOf(m_Name) == TEntryKind::None) {
        try {
            m_File->Descriptor().LinkAs(m_Name);
            return;
        } catch (const EInOutError& error) {
            if (!IsTaken(error))
                throw;
        }
    }
    for (unsigned attempt = 0;; ++attempt) {
        std::string hidden = PartFileName(ExtractFilePath(m_Name), attempt);
        try {
            m_File->Descriptor().LinkAs(hidden);
            m_Hidden = hidden;
            break;
        } catch (const EInOutError& error) {
            if (!IsTaken(error) || attempt == 100)
                throw;
        }
    }
    try {
        PutInPlace(m_Hidden);
    } catch (...) {
        RemoveFile(m_Hidden);
        throw;
    }
}

// Over its reservation the finished file takes the name in an exchange, and
// the reservation, now under the hidden name, goes: ext4 writes a file out at
// once when it is renamed over another, which took half of convertor-cli's
// time on files of 4 KiB (bench/SmallFilesBench), but not when two names are
// exchanged. A file to replace is renamed over, so that after a crash its
// name holds the old content or the new. Either way the name never stands
// free for another program to take.
void TOutputFile::PutInPlace(const std::string& hidden) {
    if (m_Reserved && ExchangeNames(hidden, m_Name)) {
        RemoveFile(hidden);
        return;
    }
    RenameReplacing(hidden, m_Name);
}

void TOutputFile::Discard() {
    m_File.reset();
    if (!m_Hidden.empty())
        RemoveFile(m_Hidden);
    m_Hidden.clear();
}

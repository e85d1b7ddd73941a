// Whether an input changed while it was converted.
#include "engine/InputChange.h"

#include "runtime/FileSystem.h"

bool InputChanged(TByteFile& input, const TFileDescriptor::TInfo& opened, std::int64_t count) {
    // An editor that saves a file anew puts another file under its name.
    TFileStamp named;
    int error = 0;
    if (StampOf(input.Name(), named, error) &&
        (named.device != opened.device || named.inode != opened.inode))
        return true;
    // A file whose size the system does not know (those of /proc say 0) is
    // as long as its reads give.
    if (opened.size == 0)
        return false;
    // A read met the end before the size the file had when it was opened:
    // it was cut, whatever it holds now.
    if (count < opened.size)
        return true;
    const TFileDescriptor::TInfo now = input.Descriptor().Info();
    if (now.size != count)
        return true;
    // Growing moves the file's times too, and what grew was read; a file of
    // its first size whose times moved was written over in place. The times
    // are as fine as the file system keeps them: a write within the same
    // tick as the opening escapes this test, one a tick later does not.
    return count == opened.size &&
           (now.modifiedNs != opened.modifiedNs || now.changedNs != opened.changedNs);
}

// Showing a file in the desktop's own viewer for its kind (the session log
// in the text editor), behind a seam that tests replace.
#pragma once

#include <string>

/// Opens a file in the program the desktop uses for it.
class IFileViewer {
public:
    virtual ~IFileViewer() = default;
    /// Asks the desktop to show `fileName` (its exact bytes); false when no
    /// program could be started for it.
    virtual bool Show(const std::string& fileName) = 0;
};

/// The real viewer: the desktop's handler of the file's URL.
class TDesktopFileViewer : public IFileViewer {
public:
    bool Show(const std::string& fileName) override;
};

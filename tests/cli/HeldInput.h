// An input file whose reading a program started by the test holds part way
// until the test releases it, through the preloaded library of
// tests/support/HeldRead.cpp: what the test does meanwhile provably happens
// while that file is being converted.
#pragma once

#include <functional>
#include <string>
#include <vector>

/// Waits until `holds` returns true, asking it every millisecond; false when
/// it has not within a minute, for a test to fail clearly instead of hanging.
bool WaitUntil(const std::function<bool()>& holds);

class THeldInput {
public:
    /// Holds the reading of the file `path`; the files that tell the hold
    /// and its release are made in `folder`.
    THeldInput(std::string path, const std::string& folder);
    /// Instead of a read, holds each write whose bytes begin with `prefix`.
    static THeldInput HoldingWrite(std::string prefix, const std::string& folder);

    /// The entries to add to the program's environment (TStreams::environment).
    std::vector<std::string> Environment() const;
    /// Waits until the program holds a read of the file past its first
    /// block; false when it has not within a minute.
    bool AwaitHeld() const;
    /// Lets the held read, and every later one, go on.
    void Release() const;

private:
    std::string m_Path;
    std::string m_WritePrefix;
    std::string m_Marker;
    std::string m_Release;
};

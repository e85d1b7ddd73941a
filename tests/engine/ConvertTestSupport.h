// Fixtures for the tests of ConvertFile: a host that records what it is told,
// and the count of the files this process holds open.
#pragma once

#include "engine/ConvertHost.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Records every host call: ShowProgress as its text, ProcessPendingEvents as
/// "events". `onEvents` runs inside ProcessPendingEvents with the last count.
class TRecordingHost : public IConvertHost {
public:
    void ShowProgress(std::int64_t count, std::int64_t total) override;
    void ProcessPendingEvents() override;

    std::vector<std::string> calls;
    std::function<void(std::int64_t count)> onEvents;

private:
    std::int64_t m_lastCount = 0;
};

/// The progress texts of `counts` with `total`, each followed by "events".
std::vector<std::string> ExpectedCalls(const std::vector<std::int64_t>& counts, std::int64_t total);

/// 32, 64, ... up to and including `size`.
std::vector<std::int64_t> MultiplesOf32UpTo(std::int64_t size);

/// How many file descriptors this process has open.
int OpenFileCount();

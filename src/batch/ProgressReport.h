// The last progress report of a stretch that a front end has not shown yet:
// of a stretch of 32-byte reports only the last could be seen, so a host
// keeps that one and shows it when its pacer says it is due.
#pragma once

#include <cstdint>

struct TProgressReport {
    /// The report's count of bytes; 0 when there is none to show.
    std::int64_t count = 0;
    std::int64_t total = 0;

    /// Takes the stretch from `from` up to `end` of a file of `total` bytes:
    /// its last report, when it holds one, becomes this report. Returns the
    /// count the stretch's reports end at, `from` when it holds none.
    std::int64_t Take(std::int64_t from, std::int64_t end, std::int64_t total);
};

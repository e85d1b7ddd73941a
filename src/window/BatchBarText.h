// The text on the whole run's bar: how far the run is, and once the run has
// gone on long enough to tell, about how long it still takes.
#pragma once

#include <QString>

#include <cstdint>

/// The time below which the rate of a run says too little for an estimate.
inline constexpr std::int64_t kTimeLeftAfterMs = 500;

/// "<p>%" for `done` of `total` bytes, with ", about <time> left" once
/// `elapsedMs` of the run have passed and some bytes are done.
QString BatchBarText(std::int64_t done, std::int64_t total, std::int64_t elapsedMs);

/// "<s> s", "<m> min" or "<h> h <m> min" for `seconds`, rounded up so that
/// an estimate never promises too little; at least "1 s".
QString DurationText(std::int64_t seconds);

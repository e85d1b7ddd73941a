/*
 * Words a run's progress from its byte counts and elapsed time, with BatchBarText computing the
 * seconds left and DurationText phrasing them.
 */
#include "window/BatchBarText.h"

#include <algorithm>

QString BatchBarText(std::int64_t done, std::int64_t total, std::int64_t elapsedMs) {
    // A total of 0 gives 0% instead of a division by zero.
    const std::int64_t percent =
        total > 0 ? std::clamp<std::int64_t>(done * 100 / total, 0, 100) : 0;
    QString text = QString::number(percent) + QLatin1Char('%');
    if (done <= 0 || done >= total || elapsedMs < kTimeLeftAfterMs)
        return text;
    // At the rate so far: the rest takes as long per byte as what is done.
    const double leftMs = static_cast<double>(elapsedMs) * static_cast<double>(total - done) /
                          static_cast<double>(done);
    // Adding 0.999 before the cut rounds up: 300 of 900 bytes after 2050 ms leave 4100 ms, so
    // 5.099 becomes 5 s.
    const auto leftSeconds = static_cast<std::int64_t>(leftMs / 1000.0 + 0.999);
    return text + QStringLiteral(", about ") + DurationText(leftSeconds) + QStringLiteral(" left");
}

QString DurationText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 1);
    if (seconds < 60)
        return QString::number(seconds) + QStringLiteral(" s");
    // Rounded up before hours are split off: 3541 s gives 3600 / 60 = 60 minutes, shown as "1 h 0
    // min".
    const std::int64_t minutes = (seconds + 59) / 60;
    if (minutes < 60)
        return QString::number(minutes) + QStringLiteral(" min");
    return QString::number(minutes / 60) + QStringLiteral(" h ") + QString::number(minutes % 60) +
           QStringLiteral(" min");
}

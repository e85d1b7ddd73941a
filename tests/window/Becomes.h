// Waiting in a test for what the window does in its own time. QTestLib's
// QTRY_ macros cannot be used here: they report a failure to QTestLib, which
// a GoogleTest test never hears, and only return from the test, which then
// passes.
#pragma once

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

/// A value as a failure message shows it; a QString as its text.
template <typename T> std::string Described(const T& value) {
    if constexpr (std::is_same_v<T, QString>)
        return '"' + value.toStdString() + '"';
    else
        return ::testing::PrintToString(value);
}

/// Handles events until `actual()` equals `expected`, for at most five
/// seconds; the failure names the last value seen.
template <typename Actual, typename Expected>
::testing::AssertionResult Becomes(Actual actual, const Expected& expected) {
    if (QTest::qWaitFor([&] { return actual() == expected; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "still " << ::testing::PrintToString(actual()) << " after five seconds, not "
           << ::testing::PrintToString(expected);
}

// The tests of the charset detection share one detector of the system's
// charsets and the shipped models: making it takes a moment.
#pragma once

#include "charsets/CharsetDetector.h"

#include <gtest/gtest.h>

#include <memory>

class DetectorTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Detector = std::make_unique<TCharsetDetector>(SystemCharsetDetector());
    }
    static void TearDownTestSuite() { s_Detector.reset(); }

    static const TCharsetDetector& Detector() { return *s_Detector; }

private:
    static inline std::unique_ptr<TCharsetDetector> s_Detector;
};

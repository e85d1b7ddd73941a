// One line per expected input/output error in tests.
#pragma once

#include "runtime/IoError.h"

#include <gtest/gtest.h>

/// Expects `call` to raise EInOutError with `code` and `message`.
#define EXPECT_IO_ERROR(call, code, message)                                                       \
    do {                                                                                           \
        try {                                                                                      \
            call;                                                                                  \
            ADD_FAILURE() << #call " raised no error";                                             \
        } catch (const EInOutError& e) {                                                           \
            EXPECT_EQ(e.Code(), code);                                                             \
            EXPECT_STREQ(e.what(), message);                                                       \
        }                                                                                          \
    } while (false)

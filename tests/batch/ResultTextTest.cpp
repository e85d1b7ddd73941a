// The six result texts the user sees.
#include "batch/ResultText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ResultText, GivesTheTextOfEachCode) {
    const struct {
        TConvertResult code;
        const char* text;
    } cases[] = {
        {crDone, "Done"},
        {crNoTableFile, "Error : No table file"},
        {crTableCorrupt, "Error : Table file corrupt"},
        {crInputReadError, "Error : read error on input file"},
        {crOutputWriteError, "Error : write error on output file"},
        {crSeriousError, "Error : Serious error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResultText(c.code), c.text) << "code " << static_cast<int>(c.code);
    }
}

TEST(ResultText, RejectsACodeConvertFileNeverGives) {
    EXPECT_THROW(ResultText(static_cast<TConvertResult>(6)), std::out_of_range);
}

} // namespace

// The error box's text and the guard that shows every escaping error.
#include "window/ErrorBox.h"

#include "runtime/IoError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// The last byte decides: one above '.' (0x2E) gains a full stop, such as '/' (0x2F) or '2' (0x32),
// while '-' (0x2D), a space and the stop itself leave the text as it is. "\xE9" must count as 233,
// since as a signed char it would be -23 and get no stop.
TEST(ErrorBoxText, AddsAFullStopAfterACharacterThatSortsAfterIt) {
    struct Case {
        const char* message;
        const char* text;
    };
    for (Case c : {Case{"", ""}, Case{"File access denied", "File access denied."},
                   Case{"Ends with a stop.", "Ends with a stop."}, Case{"dash-", "dash-"},
                   Case{"slash/", "slash/."}, Case{"space ", "space "},
                   Case{"I/O error 32", "I/O error 32."}, Case{"high \xE9", "high \xE9."}})
        EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
}

namespace {

class TListErrorBox : public IErrorBox {
public:
    std::vector<std::string> shown;
    void Show(const std::string& message) override { shown.push_back(message); }
};

} // namespace

TEST(ShowErrors, ShowsAnEscapingErrorAndGoesOn) {
    TListErrorBox box;
    bool after = false;
    ShowErrors(box, [] { throw EInOutError(ioFileNotFound); });
    // ')' is 0x29 and sorts before '.', so this text is expected without a full stop.
    ShowErrors(box, [] { throw std::out_of_range("List index out of bounds (3)"); });
    ShowErrors(box, [&] { after = true; });
    EXPECT_EQ(box.shown,
              (std::vector<std::string>{"File not found.", "List index out of bounds (3)"}));
    EXPECT_TRUE(after);
}

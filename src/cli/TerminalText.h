// Text about names and descriptions as the terminal shows it: nothing in a
// name can move the cursor, change colours or set the window's title, and
// the progress line measures it in the columns it takes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// `text` with each control byte (below 32, and 127), each C1 control
/// character (U+0080 to U+009F), each byte that is not part of valid UTF-8
/// and each backslash written as "\xHH", so that a name reaches the terminal
/// as text only and every backslash shown begins such an escape.
std::string TerminalText(std::string_view text);

/// The columns that the UTF-8 `text` takes on a terminal: East Asian wide
/// characters take two, combining marks none, every other character one (a
/// byte that is not valid UTF-8 counts as one).
std::size_t DisplayColumns(std::string_view text);

/// The longest start of `text` that takes at most `columns` columns and ends
/// at a character boundary.
std::string_view FirstColumns(std::string_view text, std::size_t columns);

/// The shortest end of `text`, starting at a character boundary, that takes
/// at most `columns` columns and is as wide as that allows.
std::string_view LastColumns(std::string_view text, std::size_t columns);

// Only what the statistics need: the text a reader sees, near enough. A
// macro line keeps its arguments (".SH NAME", ".B word"), since they are
// words of the page too.
#include "RoffText.h"

namespace {

// The length of the escape that starts at `text[0]` (a backslash), so that
// it can be skipped: \fB, \f(CW, \f[CW], \(em, \[em], \*(xx, \s-1, \e ...
std::size_t EscapeLength(std::string_view text) {
    if (text.size() < 2)
        return text.size();
    const char kind = text[1];
    std::size_t length = 2;
    if (kind == 'f' || kind == '*' || kind == 'n' || kind == 'F' || kind == 'm') {
        if (text.size() > 2 && text[2] == '(')
            length = 5;
        else if (text.size() > 2 && text[2] == '[')
            length = text.find(']', 2) + 1;
        else
            length = 3;
    } else if (kind == '(') {
        length = 4;
    } else if (kind == '[') {
        length = text.find(']', 1) + 1;
    } else if (kind == 's') {
        length = 2;
        while (length < text.size() && (text[length] == '+' || text[length] == '-' ||
                                        (text[length] >= '0' && text[length] <= '9')))
            ++length;
    }
    return length == 0 || length > text.size() ? text.size() : length;
}

// `line` without its escapes; a glyph escape stands for a blank.
std::string WithoutEscapes(std::string_view line) {
    std::string text;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] != '\\') {
            text += line[i++];
            continue;
        }
        if (i + 1 < line.size() && line[i + 1] == '"')
            break; // a comment runs to the end of the line
        const std::size_t length = EscapeLength(line.substr(i));
        if (i + 1 < line.size() &&
            (line[i + 1] == '(' || line[i + 1] == '[' || line[i + 1] == '-' || line[i + 1] == ' '))
            text += ' ';
        i += length;
    }
    return text;
}

} // namespace

std::string RoffText(std::string_view roff) {
    std::string text;
    while (!roff.empty()) {
        const std::size_t end = roff.find('\n');
        std::string_view line = roff.substr(0, end);
        roff = end == std::string_view::npos ? std::string_view() : roff.substr(end + 1);
        if (!line.empty() && (line[0] == '.' || line[0] == '\'')) {
            if (line.substr(1, 2) == "\\\"")
                continue;
            const std::size_t space = line.find(' ');
            if (space == std::string_view::npos)
                continue;
            line.remove_prefix(space + 1);
        }
        text += WithoutEscapes(line);
        text += '\n';
    }
    return text;
}

// File names as the session log writes them.
#include "session/LoggedName.h"

std::string LoggedName(std::string_view name) {
    std::string text;
    text.reserve(name.size());
    for (char c : name) {
        switch (c) {
        case '\r':
            text += "\\x0D";
            break;
        case '\n':
            text += "\\x0A";
            break;
        case '\x1A':
            text += "\\x1A";
            break;
        case '\\':
            text += "\\x5C";
            break;
        default:
            text += c;
        }
    }
    return text;
}

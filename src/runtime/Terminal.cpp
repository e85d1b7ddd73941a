// The terminal's facts and a plain write to a descriptor.
#include "runtime/Terminal.h"

#include <langinfo.h>
#include <locale.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

bool IsTerminal(int fd) {
    return isatty(fd) == 1;
}

std::size_t TerminalWidth(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0)
        return 0;
    return size.ws_col;
}

bool WriteAll(int fd, std::string_view text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t length = write(fd, text.data() + written, text.size() - written);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            return false;
        written += static_cast<std::size_t>(length);
    }
    return true;
}

std::string LocaleCharset() {
    // A locale object of its own: the program's global locale, and with it
    // every other piece of text handling, stays as it is.
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return "ANSI_X3.4-1968";
    std::string charset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return charset;
}

// Running a piece of a test where permission bits bind: as the user nobody
// in a child process when the tests run as root, as they do in CI.
#pragma once

#include <functional>
#include <string>

/// The user and group id of nobody.
inline constexpr unsigned kNobodyId = 65534;

/// Makes this process the user nobody, with no supplementary group, when it
/// is root; false when that fails. For a child process only: the drop cannot
/// be taken back.
bool BecomeNobody();

/// Runs `body` as nobody in a child process when this process is root, and
/// in this process otherwise; the text it returns. A child that cannot drop
/// its privileges or ends without an answer gives a text that says so.
std::string RunUnprivileged(const std::function<std::string()>& body);

/// Gives `path` and everything under it to nobody when this process is
/// root, without following links, so that nobody may read and write it.
void GiveToNobody(const std::string& path);

/*
 * Runs test code without root's rights. For root, RunUnprivileged forks a child that becomes
 * nobody, runs the body and sends its text through a pipe; the parent reads to the end, then
 * checks the exit status. For other users the body runs directly and nothing changes owner.
 */
#include "Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

// Writes all of `text` to `fd`.
void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t length; (length = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(length));
    return text;
}

} // namespace

// The user id has to go last, since nobody may no longer change its groups.
bool BecomeNobody() {
    // The supplementary groups go first: root's groups would otherwise stay
    // and let the child pass where nobody may not.
    return geteuid() != 0 ||
           (setgroups(0, nullptr) == 0 && setgid(kNobodyId) == 0 && setuid(kNobodyId) == 0);
}

std::string RunUnprivileged(const std::function<std::string()>& body) {
    if (geteuid() != 0)
        return body();
    int channel[2];
    if (pipe(channel) != 0)
        return "no pipe to the unprivileged child";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (!BecomeNobody())
            _exit(100);
        WriteAll(channel[1], body());
        // _exit skips the exit handlers and stream buffers the child inherited from the test
        // program.
        _exit(0);
    }
    // The parent's copy of the write end must be closed, or ReadAll would never see the end of the
    // pipe.
    close(channel[1]);
    // Reading comes before waiting: a text larger than the pipe's buffer would otherwise block the
    // child while the parent waits for it.
    std::string answer = ReadAll(channel[0]);
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return "the unprivileged child failed";
    return answer;
}

void GiveToNobody(const std::string& path) {
    if (geteuid() != 0)
        return;
    namespace fs = std::filesystem;
    if (lchown(path.c_str(), kNobodyId, kNobodyId) != 0)
        return;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(path, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        (void)lchown(it->path().c_str(), kNobodyId, kNobodyId);
}

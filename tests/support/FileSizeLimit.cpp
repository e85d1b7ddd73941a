// A limit on the size of the files the test's process writes.
#include "FileSizeLimit.h"

#include <csignal>
#include <stdexcept>

TFileSizeLimit::TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_Saved);
    m_SavedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_Saved;
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the file size");
}

TFileSizeLimit::~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_Saved);
    std::signal(SIGXFSZ, m_SavedHandler);
}

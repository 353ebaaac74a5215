#pragma once

#include <sys/resource.h>

#include <csignal>

namespace zovar {

/// While this lives, writing fails at this byte of any file, as it would on a disk that is full.
class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~file_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler_before);
    }
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    rlimit before{};
    void (*handler_before)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace zovar

#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

// Makes every write past the given size fail with EFBIG instead of stopping the process, for as
// long as it lives: a real failure in the middle of a write, which no permission can give to root.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &Previous);
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = Previous;
        lowered.rlim_cur = bytes;
        Active = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, PreviousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit is in force.
    bool Active = false;

private:
    rlimit Previous {};
    void (*PreviousHandler)(int) = nullptr;
};

} // namespace testing_support

// Preloaded into a program under test, makes its folder listings fail as a failing disk does:
// when readdir reaches the entry named by BRIMVALE_TEST_READDIR_FAIL_AT, it gives no entry and
// EIO, after the entries before it.
#include <dirent.h>
#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Entry>
Entry* FailingAtTheNamedEntry(Entry* entry)
{
    const char* failAt = std::getenv("BRIMVALE_TEST_READDIR_FAIL_AT");
    if (entry == nullptr || failAt == nullptr || std::strcmp(entry->d_name, failAt) != 0)
        return entry;
    errno = EIO;
    return nullptr;
}

} // namespace

extern "C" dirent* readdir(DIR* stream)
{
    static const auto real = reinterpret_cast<dirent* (*)(DIR*)>(::dlsym(RTLD_NEXT, "readdir"));
    return FailingAtTheNamedEntry(real(stream));
}

extern "C" dirent64* readdir64(DIR* stream)
{
    static const auto real = reinterpret_cast<dirent64* (*)(DIR*)>(::dlsym(RTLD_NEXT, "readdir64"));
    return FailingAtTheNamedEntry(real(stream));
}

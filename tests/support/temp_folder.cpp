#include "support/temp_folder.h"

#include "platform/file_names.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace testing_support {

TempFolder::TempFolder()
{
    // create_directory tells whether it made the folder, so a name in use is never shared.
    std::mt19937_64 random(std::random_device {}());
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto folder = base / ("brimvale-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(folder)) {
            Root = folder.make_preferred().string() + platform::PathSeparator;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(Root, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const
{
    std::ofstream out(*this / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write a test file");
}

std::string TempFolder::Read(std::string_view name) const
{
    std::ifstream in(*this / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempFolder::Exists(std::string_view name) const
{
    return std::filesystem::exists(*this / name);
}

} // namespace testing_support

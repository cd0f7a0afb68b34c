// Installing a .zip of 20 addons, 200 MB in all, into an empty addon folder with the install
// operation that the window and the command line share (its plan and its journal included),
// beside unzip -o of the same file into a folder.
#include "bench_support.h"

#include "folder/installation.h"

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 3;
constexpr int Addons = 20;
constexpr std::size_t AddonSize = std::size_t{10} << 20;

// Bytes that pack about as well as an addon's textures and models do: far from all alike.
std::vector<char> AddonBytes(unsigned seed)
{
    std::vector<char> bytes(AddonSize);
    std::uint32_t state = seed * 2654435761u + 1;
    for (auto& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state & 0x3F);
    }
    return bytes;
}

void WriteZip(const std::string& path)
{
    archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    if (archive_write_open_filename(writer, path.c_str()) != ARCHIVE_OK)
        throw std::runtime_error("cannot write " + path);
    for (int i = 0; i < Addons; ++i) {
        const auto bytes = AddonBytes(static_cast<unsigned>(i));
        archive_entry* entry = archive_entry_new();
        archive_entry_copy_pathname(entry, ("Pack/addon_" + std::to_string(i) + ".pbo").c_str());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
        archive_write_header(writer, entry);
        archive_write_data(writer, bytes.data(), bytes.size());
        archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
}

} // namespace

int main()
{
    bench::ScratchFolder home;
    const std::string zip = home.Path() + "Pack.zip";
    const std::string addons = home.Path() + "Game/AddOns/";
    const std::string unzipped = home.Path() + "unzipped/";
    WriteZip(zip);
    std::filesystem::create_directories(addons);

    const double unzip = bench::BestCommandSeconds(Runs, "rm -rf '" + unzipped + "' && unzip -o -q '" + zip + "' -d '" + unzipped + "'");
    const platform::CodePageCodec codec(1252);
    const folder::DownloadReading reading{codec, {}};
    const journal::Journal journal(home.Path() + "journal/");
    const double install = bench::BestSeconds(Runs, [&] {
        std::filesystem::remove_all(addons);
        std::filesystem::create_directories(addons);
        const auto plan = folder::PlanInstall(addons, {zip}, reading);
        const auto installed = folder::InstallAddons(plan.Candidates, reading, {}, {}, journal);
        if (installed.Changed.size() != Addons || !installed.Failures.empty())
            throw std::runtime_error("the install did not install every addon");
    });
    bench::Report("install-zip-200mb", install, "unzip -o", unzip);
    return 0;
}

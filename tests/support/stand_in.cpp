#include "support/stand_in.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace testing_support {

#ifndef _WIN32
void WriteStandInScript(const std::string& path)
{
    std::ofstream(path) << "#!/bin/sh\n"
                           "record=\"$" << StandInRecordVariable << "\"\n"
                           "{\n"
                           "  printf 'program=%s\\n' \"$0\"\n"
                           "  printf 'folder=%s\\n' \"$(pwd -P)\"\n"
                           "  printf 'WINEPREFIX=%s\\n' \"${WINEPREFIX-}\"\n"
                           "  for argument in \"$@\"; do printf 'argument=%s\\n' \"$argument\"; done\n"
                           "} > \"$record.part\" && /bin/mv \"$record.part\" \"$record\"\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}
#endif

StandInRecord AwaitStandInRecord(const std::string& recordFile)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(recordFile)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the stand-in wrote no record at " + recordFile);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    StandInRecord record;
    std::ifstream in(recordFile, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        const auto equals = line.find('=');
        const std::string key = line.substr(0, equals);
        const std::string value = equals == std::string::npos ? std::string() : line.substr(equals + 1);
        if (key == "program")
            record.Program = value;
        else if (key == "folder")
            record.Folder = value;
        else if (key == "WINEPREFIX")
            record.WinePrefix = value;
        else
            record.Arguments.push_back(value);
    }
    in.close();
    std::filesystem::remove(recordFile);
    return record;
}

} // namespace testing_support

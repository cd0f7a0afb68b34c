#pragma once

#include "platform/result.h"
#include "platform/text_codec.h"

#include <string>
#include <string_view>
#include <vector>

namespace config {

// The two name sections of a configuration file. The names are views into the bytes they were
// read from, which must outlive them.
struct ConfigurationNames {
    std::vector<std::string_view> Active;
    std::vector<std::string_view> Hidden;
};

// The whole content of a configuration file: a 0x00 mark, then each section as its names, each
// ended by 0x00, and a closing 0x00.
std::string FormatConfiguration(const std::vector<std::string>& active, const std::vector<std::string>& hidden);

// A reader of bytes from outside: any input, linear time. Refused when the format mark is not 0x00.
// The end of the bytes counts as the 0x00 that ends a section, and a name cut off by it is dropped.
platform::Result<ConfigurationNames> ParseConfiguration(std::string_view bytes);
// The names would outlive a temporary string.
platform::Result<ConfigurationNames> ParseConfiguration(std::string&& bytes) = delete;

// Writes a configuration file, replacing the old one only once the new one is complete. Throws
// std::runtime_error "Cannot create file <path>: <reason>" when the file cannot be created, and
// "Cannot write file <path>: <reason>" when writing fails (a full disk); either way the old file
// stays as it was.
void WriteConfiguration(const std::string& path, const std::vector<std::string>& active,
                        const std::vector<std::string>& hidden);

// The names of files as a configuration file holds them: in the code page, or as they are when
// they do not convert, so that no addon is left out.
std::vector<std::string> NamesInCodePage(const std::vector<std::string>& fileNames, const platform::CodePageCodec& codec);

// The path that saving writes: the chosen one with its extension changed to ".fac".
std::string ConfigurationPath(std::string_view chosen);

// Saves the file names of the active and the hidden addons as a configuration file at the chosen
// path, with its extension made ".fac", and gives the path written. Throws as WriteConfiguration.
std::string SaveConfiguration(std::string_view chosen, const std::vector<std::string>& activeFileNames,
                              const std::vector<std::string>& hiddenFileNames, const platform::CodePageCodec& codec);

} // namespace config

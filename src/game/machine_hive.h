#pragma once

#include "platform/reg_file.h"
#include "platform/registry.h"
#include "platform/result.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// A string value of HKEY_LOCAL_MACHINE as the game's installers leave it.
struct StringRead {
    bool KeyFound = false;
    std::optional<std::string> Text; // the value when it is a string
    // The value is there but not a string: platform::InvalidDataType.
    std::optional<platform::Reason> Problem;
};

// One registry to look for the game in: a Wine prefix's, or the system's own on Windows.
class MachineHive {
public:
    virtual ~MachineHive() = default;
    // A key under "Software" is looked for under "Software\Wow6432Node" too, where the keys of
    // 32-bit installers live.
    [[nodiscard("the read is the only result")]] virtual StringRead Read(const std::string& key,
                                                                        const std::string& name) = 0;
    [[nodiscard("the names are the only result")]] virtual std::vector<std::string> SubKeys(const std::string& key) = 0;
};

// The system.reg of a Wine prefix, read once when the hive is made. Only the game's keys are
// kept, so that a large file is cheap to read.
class WineHive final : public MachineHive {
public:
    explicit WineHive(const std::string& prefix);
    StringRead Read(const std::string& key, const std::string& name) override;
    std::vector<std::string> SubKeys(const std::string& key) override;

private:
    platform::RegFile File;
};

// The system's registry (the 32-bit view, where the installers write).
class SystemHive final : public MachineHive {
public:
    StringRead Read(const std::string& key, const std::string& name) override;
    std::vector<std::string> SubKeys(const std::string& key) override;

private:
    platform::Registry Registry;
};

} // namespace game

#pragma once

#include "support/temp_folder.h"

#include <QString>
#include <QStringList>

#include <string>

class QAbstractItemView;

namespace testing_support {

// A Wine prefix, a settings folder and a game install folder of the test's own, pointed to by
// WINEPREFIX, XDG_CONFIG_HOME, HOME and XDG_DATA_HOME while the test runs, so that no test
// touches the user's real registry, settings, Steam or mods. The game is installed at C:\Games\OFP with its addons in "AddOns".
class GuiEnvironment final {
public:
    GuiEnvironment();
    ~GuiEnvironment();

    // The addon folder the program finds through the prefix, ending with "/".
    std::string AddonFolder() const { return Root / "prefix/dosdevices/c:/Games/OFP/AddOns/"; }
    void WriteAddon(const std::string& name, std::size_t size = 0) const;
    // Replaces the prefix's system.reg by a header followed by these lines.
    void WriteMachineRegistry(const std::string& lines) const;
    std::string SettingsFile() const { return Root / "config/Dunmarrow/Brimvale.reg"; }
    void WriteSettings(const std::string& values) const;

    TempFolder Root;

private:
    std::string SavedWinePrefix;
    std::string SavedConfigHome;
    std::string SavedHome;
    std::string SavedDataHome;
    std::string SavedCacheHome;
    std::string SavedStateHome;
};

// Makes the one application object of the test program, on the offscreen platform.
void EnsureApplication();

// The captions of a list, top to bottom.
QStringList Captions(const QAbstractItemView& list, int column = 0);

} // namespace testing_support

#include "gui_environment.h"

#include <QAbstractItemView>
#include "ui/languages.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testing_support {

namespace {

std::string Swap(const char* name, const std::string& value)
{
    const char* old = std::getenv(name);
    std::string saved = old != nullptr ? old : "";
    ::setenv(name, value.c_str(), 1);
    return saved;
}

void Restore(const char* name, const std::string& value)
{
    if (value.empty())
        ::unsetenv(name);
    else
        ::setenv(name, value.c_str(), 1);
}

} // namespace

GuiEnvironment::GuiEnvironment()
{
    namespace fs = std::filesystem;
    fs::create_directories(Root / "prefix/dosdevices");
    fs::create_directories(Root / "prefix/drive_c");
    fs::create_directory_symlink("../drive_c", Root / "prefix/dosdevices/c:");
    fs::create_directories(AddonFolder());
    fs::create_directories(Root / "home");
    // A prefix names its code page; this one is the western one, whatever the machine's locale.
    WriteMachineRegistry("[Software\\\\Codemasters\\\\Operation Flashpoint] 1600000000\n"
                         "\"main\"=\"C:\\\\Games\\\\OFP\"\n"
                         "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage] 1600000000\n"
                         "\"ACP\"=\"1252\"\n");
    SavedWinePrefix = Swap("WINEPREFIX", Root / "prefix");
    SavedConfigHome = Swap("XDG_CONFIG_HOME", Root / "config");
    SavedHome = Swap("HOME", Root / "home");
    SavedDataHome = Swap("XDG_DATA_HOME", Root / "home/.local/share");
    SavedCacheHome = Swap("XDG_CACHE_HOME", Root / "home/.cache");
    SavedStateHome = Swap("XDG_STATE_HOME", Root / "home/.local/state");
}

GuiEnvironment::~GuiEnvironment()
{
    Restore("WINEPREFIX", SavedWinePrefix);
    Restore("XDG_CONFIG_HOME", SavedConfigHome);
    Restore("HOME", SavedHome);
    Restore("XDG_DATA_HOME", SavedDataHome);
    Restore("XDG_CACHE_HOME", SavedCacheHome);
    Restore("XDG_STATE_HOME", SavedStateHome);
}

void GuiEnvironment::WriteAddon(const std::string& name, std::size_t size) const
{
    std::ofstream(AddonFolder() + name, std::ios::binary) << std::string(size, 'x');
}

void GuiEnvironment::WriteMachineRegistry(const std::string& lines) const
{
    Root.Write("prefix/system.reg", "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n" + lines);
}

void GuiEnvironment::WriteSettings(const std::string& values) const
{
    std::filesystem::create_directories(Root / "config/Dunmarrow");
    Root.Write("config/Dunmarrow/Brimvale.reg",
               "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Dunmarrow\\Brimvale]\n" + values);
}

void EnsureApplication()
{
    if (QApplication::instance() != nullptr)
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "brimvale-tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // The designed captions, whatever the machine's locale; the width test speaks each language in turn.
    ui::SpeakLanguage(ui::English);
}

QStringList Captions(const QAbstractItemView& list, int column)
{
    QStringList captions;
    const auto* model = list.model();
    for (int row = 0; row < model->rowCount(); ++row)
        captions << model->data(model->index(row, column)).toString();
    return captions;
}

} // namespace testing_support

#include "cli/command_line.h"
#include "platform/environment.h"
#include "platform/registry.h"
#include "settings/language_setting.h"
#include "ui/form1.h"
#include "ui/form4.h"
#include "ui/info_form.h"
#include "ui/languages.h"
#include "ui/pictures.h"
#include "ui/qt_prompts.h"

#include <QApplication>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr const char* CommandsHint = "; the commands run without one (see brimvale --help)\n";

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Qt ends a program that finds no display with abort() and a hint to reinstall it, which sends
// the user the wrong way; say what is missing instead.
bool DisplayNamed()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // These draw into memory or straight onto the hardware, without a display server.
    constexpr std::string_view serverless[] = {"offscreen", "minimal", "minimalegl", "vnc", "linuxfb", "eglfs", "vkkhrdisplay"};
    // Qt tries a ";"-separated list in order; the first that needs no server always starts.
    const std::string platforms = Variable("QT_QPA_PLATFORM");
    for (std::size_t start = 0; start <= platforms.size();) {
        const std::size_t end = std::min(platforms.find(';', start), platforms.size());
        const std::string_view platform = std::string_view(platforms).substr(start, end - start);
        const std::string_view name = platform.substr(0, platform.find(':'));
        for (const std::string_view free : serverless) {
            if (name == free)
                return true;
        }
        start = end + 1;
    }
    return !Variable("DISPLAY").empty() || !Variable("WAYLAND_DISPLAY").empty();
#else
    return true;
#endif
}

// A display that is named but cannot be opened is known only when Qt fails to open it, which it
// reports as a fatal message: that one becomes the same plain word and exit status.
void StartMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "brimvale: the display could not be opened%s", CommandsHint);
        std::_Exit(1);
    }
    // The platform plugin's own lines would suggest that the program is broken.
    if (context.category != nullptr && std::string_view(context.category).starts_with("qt.qpa"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef SIGXFSZ
    // A write past the file-size limit then fails with EFBIG and is reported like any other
    // failure, instead of ending the program with its temporary files left behind.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // A command runs before any window object exists, so it needs no display.
    if (argc > 1)
        return cli::RunCommandLineMain(argc, argv);
    if (!DisplayNamed()) {
        std::fprintf(stderr, "brimvale: no display was found%s", CommandsHint);
        return 1;
    }

    const QtMessageHandler previous = qInstallMessageHandler(StartMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    QApplication::setApplicationName(QStringLiteral("Brimvale"));
    QApplication::setWindowIcon(ui::ProgramIcon());
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("brimvale"));
    {
        platform::Registry registry;
        ui::SpeakLanguage(ui::ChosenLanguage(settings::ReadLanguageSetting(registry),
                                             [](const char* name) { return platform::EnvironmentValue(name); }));
    }

    ui::QtPrompts prompts;
    ui::TForm1 form1(prompts);
    prompts.SetParent(&form1);
    ui::TInfoForm infoForm(&form1);
    ui::TForm4 form4(prompts, &form1);
    form1.InfoForm = &infoForm;
    form1.Form4 = &form4;

    form1.show();
    return QApplication::exec();
}

#include "cli/command_line.h"
#include "ui/form1.h"
#include "ui/form4.h"
#include "ui/info_form.h"
#include "ui/pictures.h"
#include "ui/qt_prompts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // A command runs before any window object exists, so it needs no display.
    if (argc > 1)
        return cli::RunCommandLineMain(argc, argv);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brimvale"));
    QApplication::setWindowIcon(ui::ProgramIcon());
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("brimvale"));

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

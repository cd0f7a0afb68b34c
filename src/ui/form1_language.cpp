#include "ui/form1.h"

#include "platform/environment.h"
#include "platform/registry.h"
#include "settings/language_setting.h"
#include "ui/languages.h"
#include "ui/text.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace ui {

void TForm1::CreateLanguageMenu()
{
    Language1 = Options1->addMenu(tr("Language"));
    Languages1 = new QActionGroup(this);
    Languages1->setExclusive(true);
    SystemLanguage1 = Language1->addAction(tr("As the system"));
    Language1->addSeparator();
    // Each language by its own name, which its speaker finds in any language.
    for (const Language& language : Languages)
        Language1->addAction(QString::fromUtf8(language.Name))->setData(QString::fromLatin1(language.Code));
    for (QAction* language : Language1->actions()) {
        if (!language->isSeparator()) {
            language->setCheckable(true);
            Languages1->addAction(language);
        }
    }
}

void TForm1::WireLanguage()
{
    connect(Languages1, &QActionGroup::triggered, this,
            [this](QAction* chosen) { Guarded([this, chosen] { LanguageClick(*chosen); }); });
    ShowLanguageSetting();
}

void TForm1::ShowLanguageSetting()
{
    platform::Registry registry;
    const QString setting = QString::fromStdString(settings::ReadLanguageSetting(registry));
    for (QAction* language : Languages1->actions()) {
        if (language->data().toString() == setting) {
            language->setChecked(true);
            return;
        }
    }
    SystemLanguage1->setChecked(true);
}

void TForm1::LanguageClick(const QAction& chosen)
{
    const std::string code = chosen.data().toString().toStdString();
    platform::Registry registry;
    if (code == settings::ReadLanguageSetting(registry))
        return;
    settings::StoreLanguageSetting(registry, code);
    // Said in the language chosen, which its reader can read, rather than in the one spoken now.
    const std::string spoken = ChosenLanguage(code, [](const char* name) { return platform::EnvironmentValue(name); });
    Prompt.ShowMessage(FromDisplay(TranslatedInto(
        spoken, "ui::TForm1", QT_TRANSLATE_NOOP("ui::TForm1", "The language changes when Brimvale starts again."))));
}

} // namespace ui

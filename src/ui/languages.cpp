#include "ui/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

// "cs_CZ.UTF-8@euro" speaks "cs".
std::string LanguageOfLocale(const std::string& locale)
{
    std::string language = locale.substr(0, locale.find_first_of("_.@"));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

bool Spoken(const std::string& code)
{
    return std::any_of(std::begin(Languages), std::end(Languages),
                       [&](const Language& language) { return code == language.Code; });
}

std::string ValueOf(const EnvironmentLookup& variable, const char* name)
{
    return variable(name).value_or(std::string());
}

QString TranslationFile(const std::string& code)
{
    return QStringLiteral(":/translations/brimvale_%1.qm").arg(QString::fromStdString(code));
}

QPointer<QTranslator> OwnTranslator;
QPointer<QTranslator> QtTranslator;

void Remove(QPointer<QTranslator>& translator)
{
    if (translator.isNull())
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator.data();
}

} // namespace

std::string SystemLanguage(const EnvironmentLookup& variable)
{
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = ValueOf(variable, name);
        if (!locale.empty())
            break;
    }
    // gettext leaves LANGUAGE aside for the C locale, whose programs speak English.
    const bool plain = locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
    const std::string list = ValueOf(variable, "LANGUAGE");
    if (!list.empty() && !plain) {
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t end = std::min(list.find(':', start), list.size());
            const std::string language = LanguageOfLocale(list.substr(start, end - start));
            if (Spoken(language))
                return language;
            start = end + 1;
        }
        return English;
    }
    const std::string language = LanguageOfLocale(locale);
    return Spoken(language) ? language : English;
}

std::string ChosenLanguage(const std::string& setting, const EnvironmentLookup& variable)
{
    return Spoken(setting) ? setting : SystemLanguage(variable);
}

void SpeakLanguage(const std::string& code)
{
    Remove(OwnTranslator);
    Remove(QtTranslator);
    const QString name = QString::fromStdString(code);
    QLocale::setDefault(QLocale(name));
    if (code == English)
        return;
    auto* own = new QTranslator(QCoreApplication::instance());
    if (own->load(TranslationFile(code))) {
        QCoreApplication::installTranslator(own);
        OwnTranslator = own;
    } else {
        delete own;
    }
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        QtTranslator = qt;
    } else {
        delete qt;
    }
}

QString TranslatedInto(const std::string& code, const char* context, const char* text)
{
    QTranslator translator;
    if (code != English && translator.load(TranslationFile(code))) {
        const QString translated = translator.translate(context, text);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text);
}

} // namespace ui

/*
 * Swaps the application's translators when the language changes: the old pair is removed, then
 * Qt's own translation and the program's are loaded and installed as needed. A translator is kept
 * only if both steps succeed; otherwise a warning is logged and those texts stay untranslated. The
 * signal comes last, once the new language is recorded.
 */
#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace i18n {

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
}

QString LanguageDispatcher::qtTranslationFile(int language)
{
    switch (language) {
    case 2:
        return QStringLiteral("qtbase_es");
    case 3:
        return QString();
    default:
        return QStringLiteral("qtbase_pt_BR");
    }
}

const QStringList &LanguageDispatcher::languages()
{
    static const QStringList names{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
    return names;
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > 3)
        language = 1;
    // m_active starts at 0, so a first call with 1 gets past this test and installs Qt's
    // Portuguese texts, although activeLanguage() already answers 1.
    if (language == m_active)
        return;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator.get());
        m_qtTranslator.reset();
    }
    if (const QString qt = qtTranslationFile(language); !qt.isEmpty()) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) && QCoreApplication::installTranslator(t.get()))
            m_qtTranslator = std::move(t);
        else
            qWarning("balanca: Qt translation %s not available (package qt6-translations-l10n)", qPrintable(qt));
    }
    // Portuguese needs no file, being the source language. Qt searches the latest installed
    // translator first, so these texts take precedence over Qt's own.
    if (language != 1) {
        auto t = std::make_unique<QTranslator>();
        const QString file = language == 2 ? QStringLiteral(":/i18n/balanca_es.qm") : QStringLiteral(":/i18n/balanca_en.qm");
        if (t->load(file) && QCoreApplication::installTranslator(t.get()))
            m_translator = std::move(t);
        else
            qWarning("balanca: translation %s not available", qPrintable(file));
    }
    // Set before the signal so that slots calling activeLanguage() see the new number.
    m_active = language;
    emit languageChanged(language);
}

} // namespace i18n

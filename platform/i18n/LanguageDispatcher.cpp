#include "LanguageDispatcher.h"

#include <QCoreApplication>

namespace i18n {

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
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
    if (language == m_active)
        return;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (language != 1) {
        auto t = std::make_unique<QTranslator>();
        const QString file = language == 2 ? QStringLiteral(":/i18n/balanca_es.qm") : QStringLiteral(":/i18n/balanca_en.qm");
        if (t->load(file) && QCoreApplication::installTranslator(t.get()))
            m_translator = std::move(t);
        else
            qWarning("balanca: translation %s not available", qPrintable(file));
    }
    m_active = language;
    emit languageChanged(language);
}

} // namespace i18n

#pragma once
// Switches the interface language of every open form at once: installing or removing the
// translators makes Qt send LanguageChange to all widgets, and each form retranslates itself.
// Qt's own texts (standard buttons, key names, dialogs) follow with Qt's translations
// (qtbase_xx from the Qt translations folder), Portuguese included.
#include <QObject>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace i18n {

class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    // "Portuguese", "Spanish", "English": languages 1, 2, 3. Portuguese is the source language.
    static const QStringList &languages();
    int activeLanguage() const { return m_active == 0 ? 1 : m_active; }
    // Numbers outside 1..3 select Portuguese.
    void setActiveLanguage(int language);
    // The file of Qt's own translation for a language ("" for English, Qt's source language).
    static QString qtTranslationFile(int language);

signals:
    void languageChanged(int language);

private:
    int m_active = 0; // 0: nothing applied yet (Portuguese without Qt's translation)
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

} // namespace i18n

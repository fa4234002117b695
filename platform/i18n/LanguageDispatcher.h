#pragma once
// Switches the interface language of every open form at once: installing or removing the
// translator makes Qt send LanguageChange to all widgets, and each form retranslates itself.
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
    int activeLanguage() const { return m_active; }
    // Numbers outside 1..3 select Portuguese.
    void setActiveLanguage(int language);

signals:
    void languageChanged(int language);

private:
    int m_active = 1;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace i18n

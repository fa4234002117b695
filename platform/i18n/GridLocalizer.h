#pragma once
// Translations of the grids' own texts (menus, filter dialogs, captions), loaded from an INI file
// whose sections are languages and whose keys are the built-in texts.
#include <QHash>
#include <QString>
#include <QStringList>

namespace i18n {

class GridLocalizer {
public:
    // Reads the file; the language with index 1 (the second section, or the last when the file has
    // only one) becomes active. A missing or unreadable file leaves the built-in texts.
    bool loadFromFile(const QString &path);
    bool active() const { return m_active; }
    const QStringList &languages() const { return m_languages; }
    const QString &activeLanguage() const { return m_activeLanguage; }
    // The translation of a built-in text, or the text itself.
    QString text(const QString &builtIn) const;

private:
    bool m_active = false;
    QStringList m_languages;
    QString m_activeLanguage;
    QHash<QString, QString> m_texts;
};

} // namespace i18n

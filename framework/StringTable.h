#pragma once
// A form's own string table: texts by identifier in the module's three languages (Portuguese,
// Spanish, English), read in the language the module's dispatcher has active.
#include <QHash>
#include <QString>
#include <array>

class StringTable {
public:
    void add(const QString &id, const QString &portuguese, const QString &spanish, const QString &english);

    // The text in the active language; empty for an unknown identifier.
    QString text(const QString &id) const { return text(id, activeLanguage()); }
    // language: 1 Portuguese, 2 Spanish, 3 English (others: Portuguese).
    QString text(const QString &id, int language) const;

    static int activeLanguage();

private:
    QHash<QString, std::array<QString, 3>> m_texts;
};

/*
 * Reads the INI file into one table per section, keeps the table of the chosen language, and looks
 * up built-in texts in it, giving back the text itself when there is no translation.
 */
#include "GridLocalizer.h"

#include <QFile>
#include <QTextStream>

namespace i18n {

bool GridLocalizer::loadFromFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QList<QHash<QString, QString>> sections;
    QStringList names;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            names << line.mid(1, line.size() - 2).trimmed();
            sections.append(QHash<QString, QString>());
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // The first '=' splits the line, so a key cannot contain one. Entries before the first
        // section are skipped, and a repeated key takes the last value.
        if (eq > 0 && !sections.isEmpty())
            sections.last().insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    if (sections.isEmpty())
        return false;
    const int index = sections.size() > 1 ? 1 : int(sections.size()) - 1;
    // Members change only from here on, so a failed load keeps the texts loaded earlier.
    m_languages = names;
    m_activeLanguage = names.at(index);
    m_texts = sections.at(index);
    m_active = true;
    return true;
}

QString GridLocalizer::text(const QString &builtIn) const
{
    if (!m_active)
        return builtIn;
    const QString t = m_texts.value(builtIn);
    return t.isEmpty() ? builtIn : t;
}

} // namespace i18n

/*
 * Keeps the translations of a text together under its identifier and picks one by language number.
 */
#include "StringTable.h"

#include "framework/U_Datamodule_Library.h"

void StringTable::add(const QString &id, const QString &portuguese, const QString &spanish, const QString &english)
{
    // Adding an identifier again replaces its texts.
    m_texts.insert(id, {portuguese, spanish, english});
}

QString StringTable::text(const QString &id, int language) const
{
    const auto it = m_texts.constFind(id);
    if (it == m_texts.constEnd())
        return {};
    // The fallback also keeps the array index within 0 to 2.
    if (language < 1 || language > 3)
        language = 1;
    return it->at(language - 1);
}

int StringTable::activeLanguage()
{
    // Portuguese until the data module exists.
    return DataModule_Library ? DataModule_Library->siLangDispatcher_Main.activeLanguage() : 1;
}

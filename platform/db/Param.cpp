/*
 * Finds a statement's parameters by linear search and rebuilds the list when the statement's text
 * changes, carrying over the values already set.
 */
#include "Param.h"

#include "DbError.h"

#include <QCoreApplication>

namespace db {

Param *ParamList::find(const QString &name)
{
    for (Param &p : m_params)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Param *ParamList::find(const QString &name) const
{
    return const_cast<ParamList *>(this)->find(name);
}

Param &ParamList::byName(const QString &name)
{
    if (Param *p = find(name))
        return *p;
    throw DbError(QCoreApplication::translate("db::Param", "Parâmetro '%1' não encontrado").arg(name));
}

void ParamList::rebuild(const QStringList &names)
{
    QList<Param> next;
    next.reserve(names.size());
    for (const QString &n : names) {
        // find() still searches the old list here, so m_params may be replaced only after the
        // loop; a new name starts without a value.
        const Param *old = find(n);
        next.append(old ? *old : Param(n));
    }
    m_params = std::move(next);
}

} // namespace db

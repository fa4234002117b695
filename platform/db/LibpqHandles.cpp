/*
 * Takes the raw libpq pointers out of the QVariant handles that Qt's driver and results expose.
 * The objects stay owned by Qt, so callers must not close or clear them.
 */
#include "LibpqHandles.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>

namespace db {

namespace {

// The driver registers its handles under the struct names of libpq ("pg_conn*", "pg_result*").
template <typename T>
T *libpqHandle(const QVariant &h, const char *structName, const char *typedefName)
{
    // The QVariant holds the pointer itself, so constData() is the address of a pointer; the type
    // name must match before that cast is valid.
    if (h.isValid() && (qstrcmp(h.typeName(), structName) == 0 || qstrcmp(h.typeName(), typedefName) == 0))
        return *static_cast<T *const *>(h.constData());
    return nullptr;
}

} // namespace

PGconn *pgConnection(const QSqlDatabase &d)
{
    if (!d.isValid() || !d.driver())
        return nullptr;
    return libpqHandle<PGconn>(d.driver()->handle(), "pg_conn*", "PGconn*");
}

const PGresult *pgResult(const QSqlQuery &q)
{
    const QSqlResult *r = q.result();
    return r ? libpqHandle<PGresult>(r->handle(), "pg_result*", "PGresult*") : nullptr;
}

} // namespace db

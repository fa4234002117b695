/*
 * Asks the session package for three flags in one SELECT and turns them into booleans.
 */
#include "RestricoesUsuario.h"

#include "platform/db/TempQuery.h"

RestricoesUsuario LeRestricoesUsuario()
{
    db::TempQuery q;
    // coalesce turns a NULL flag into 0, which counts as no restriction.
    q->setSql(QStringLiteral("SELECT coalesce(pkg_tervo.get_no_insert(),0) NO_INSERT, "
                             "coalesce(pkg_tervo.get_no_update(),0) NO_UPDATE, "
                             "coalesce(pkg_tervo.get_no_delete(),0) NO_DELETE from DUAL"));
    q->prepare();
    q->open();
    RestricoesUsuario r;
    // Just the value 1 restricts; other numbers leave the action allowed.
    r.NO_Insert = q->fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1;
    r.NO_Update = q->fieldByName(QStringLiteral("NO_UPDATE")).asInteger() == 1;
    r.NO_Delete = q->fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1;
    return r;
}

/*
 * Builds SQL text for the caller to run and sends nothing to the server itself. A sequence name or
 * a format that will stand inside quotes is checked first and refused with DbError, while
 * expressions and argument lists go in unchanged, so these must already be valid SQL.
 */
#include "Dialect.h"

#include "DbError.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace db::dialect {

bool isQualifiedIdentifier(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return re.match(name).hasMatch();
}

QString nextValue(const QString &sequence)
{
    if (!isQualifiedIdentifier(sequence))
        throw DbError(QCoreApplication::translate("db::Dialect", "Nome de sequência inválido: %1").arg(sequence));
    // The name is folded as the server folds an unquoted one: "Vendas.Seq_A" gives
    // nextval('vendas.seq_a').
    return QStringLiteral("nextval('%1')").arg(sequence.toLower());
}

const QString directRoleGrant = QStringLiteral(
    "SELECT upper(u.rolname) AS \"USERNAME\", u.oid AS \"USER_ID\"\n"
    "  FROM pg_roles u\n"
    "  JOIN pg_auth_members m ON m.member = u.oid\n"
    "  JOIN pg_roles r ON r.oid = m.roleid\n"
    " WHERE u.rolname = session_user\n"
    "   AND lower(r.rolname) = lower(:ROLE)");

// Roles without login, such as those used only as groups, are left out.
const QString allUsers = QStringLiteral(
    "(SELECT upper(r.rolname)::varchar AS username, r.oid::bigint AS user_id\n"
    "   FROM pg_catalog.pg_roles r\n"
    "  WHERE r.rolcanlogin)");

QString toChar(const QString &expr, const QString &format)
{
    // PostgreSQL's to_char reads these patterns as the suite's database did: 9 a digit place,
    // blank-padded, D the session's decimal character.
    static const QStringList known{QStringLiteral("999999D999"), QStringLiteral("999999"),
                                   QStringLiteral("dd/mm/yyyy hh24:mi:ss")};
    if (!known.contains(format))
        throw DbError(QCoreApplication::translate("db::Dialect", "Formato inválido: %1").arg(format));
    // One arg() call fills both places, so a %2 inside expr stays as it is.
    return QStringLiteral("to_char(%1, '%2')").arg(expr, format);
}

QString call(const QString &function, const QString &arguments)
{
    return QStringLiteral("SELECT %1(%2)").arg(function, arguments);
}

} // namespace db::dialect

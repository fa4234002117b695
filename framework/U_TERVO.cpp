/*
 * Free functions that answer questions about the current session: company, user, roles,
 * configuration, sequence numbers, server time and workstation name. Most open a short-lived query
 * of their own for each call and cache nothing, so repeated calls go back to the database. They
 * differ in how they fail: the logo lookup returns an empty image, the sequence lookup throws one
 * fixed message, and the others let database errors through.
 */
#include "U_TERVO.h"

#include "platform/clock/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/db/Savepoint.h"
#include "platform/db/TempQuery.h"

#include <QHostInfo>
#include <QSysInfo>

using db::TempQuery;

QString NomeEmpresa(double codigo)
{
    // Zero or a negative code stands for all companies and needs no query. A positive code with no
    // matching row gives an empty string instead.
    if (codigo <= 0)
        return QStringLiteral("<Todas>");
    TempQuery q;
    q->setSql(QStringLiteral("select RAZAO_SOCIAL NOME from TERVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q->paramByName(QStringLiteral("empresa")).setAsFloat(codigo);
    q->open();
    return q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

QImage LogotipoEmpresa()
{
    try {
        TempQuery q;
        // The company is the one the database session holds, not a parameter, so the result
        // follows pkg_tervo.get_empresa().
        q->setSql(QStringList{QStringLiteral("SELECT LOGOTIPO FROM TERVO_FIS.EMPRESA"),
                              QStringLiteral(" WHERE CODIGO_EMPRESA = pkg_tervo.get_empresa()")});
        q->open();
        if (q->isEmpty() || q->fieldByName(QStringLiteral("LOGOTIPO")).isNull())
            return {};
        QImage image;
        // Bytes that Qt cannot decode leave the image null, the same result as a missing row or a
        // null column.
        image.loadFromData(q->fieldByName(QStringLiteral("LOGOTIPO")).value().toByteArray());
        return image;
    } catch (const std::exception &) {
        return {}; // a logo is decoration: never an error for the caller
    }
}

QString UsuarioAtual()
{
    TempQuery q;
    // The alias is quoted because USER is a reserved word in Oracle.
    q->setSql(QStringLiteral("select %1 as \"USER\" from dual").arg(db::dialect::sessionUser));
    q->prepare();
    q->open();
    return q->fieldByName(QStringLiteral("USER")).asString();
}

QVariant LerConfiguracao(const QString &coluna)
{
    const QString name = coluna.trimmed();
    // A column name cannot be a bound parameter, so it is joined into the SQL and must be a plain
    // identifier. The dot is refused separately because the identifier check accepts qualified
    // names: A.B throws, and so does a blank name.
    if (name.contains(u'.') || !db::dialect::isQualifiedIdentifier(name))
        throw db::DbError(QStringLiteral("Nome de configuração inválido: %1").arg(coluna));
    TempQuery q;
    q->setSql(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM TERVO.CONFIG_TERVO"));
    q->prepare();
    q->open();
    if (q->isEmpty())
        return {};
    return q->fieldByName(name).value();
}

int EmpresaAtual()
{
    TempQuery q;
    q->setSql(QStringLiteral("select pkg_tervo.get_empresa() EMPRESA from dual"));
    q->prepare();
    q->open();
    return int(q->fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

double ProximoSequencial(const QString &sequencia)
{
    const QString name = sequencia.trimmed();
    const QString failure = QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!");
    try {
        db::Database &database = db::Database::byName(QStringLiteral("Data_Base"));
        const QString next = db::dialect::nextValue(name);
        // Inside a transaction the failure stays with this statement, as the caller expects.
        db::Savepoint guard(database, QStringLiteral("proximo_sequencial"));
        TempQuery q;
        q->setSql(QStringLiteral("SELECT ") + next + QStringLiteral(" SEQUENCIAL FROM DUAL"));
        q->open();
        const double value = q->fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
        // Reached only after the value was read; on an exception the guard is destroyed
        // unreleased.
        guard.release();
        return value;
    } catch (const std::exception &) {
        // Replaces any std::exception from the block, whatever its cause, with the message
        // prepared above.
        throw db::DbError(failure);
    }
}

QDateTime DataHoraServidor()
{
    return clocks::serverNow();
}

bool UsuarioPossuiRole(const QString &role)
{
    TempQuery q;
    q->setSql(db::dialect::directRoleGrant);
    q->prepare();
    q->paramByName(QStringLiteral("ROLE")).setAsString(role);
    q->open();
    return !q->isEmpty();
}

QString NomeEstacao(const QString &clientName, const QString &computerName)
{
    const QString client = clientName.trimmed();
    // The comparisons are case-sensitive and apply to the trimmed name: "PC1" is too short and
    // gives way to the computer name, while " caixa01 " becomes "CAIXA01". Only the computer name
    // is cut to 15 characters.
    const bool unusable = client.isEmpty() || client == QLatin1String("Console") ||
                          client == QLatin1String("MS Sans Serif") || client.size() <= 3 ||
                          client.contains(u'?') || client.contains(QChar(0xFF));
    return (unusable ? computerName.left(15) : client).toUpper();
}

QString NomeEstacao()
{
    // The terminal client's name, when the session is a remote one; else the machine's short name.
    QString computer = QSysInfo::machineHostName();
    if (computer.isEmpty())
        computer = QHostInfo::localHostName();
    // Keeps the part before the first dot: "pc07.rede" becomes "pc07".
    computer = computer.section(u'.', 0, 0);
    return NomeEstacao(qEnvironmentVariable("ClientName"), computer);
}

// Hands the stored values over once: the rows are read, then deleted, so a second call returns an
// empty string until new ones are written. A row named *BDE*FILIAL with value 3 becomes the line
// FILIAL=3.
QString SincronizarSessao()
{
    const QString prefix = QStringLiteral("*BDE*");
    QStringList lines;
    TempQuery q(QStringLiteral("data_base"));
    q->setSql(QStringLiteral("select * from tervo.tervo_session where name like '*BDE*%' order by n_value"));
    q->open();
    for (q->first(); !q->eof(); q->next()) {
        QString name = q->fieldByName(QStringLiteral("name")).asString();
        name.replace(prefix, QString(), Qt::CaseSensitive);
        lines << name + u'=' + q->fieldByName(QStringLiteral("c_value")).asString();
    }
    // The same query object runs the delete, so the finished result set is closed first.
    q->close();
    q->setSql(QStringLiteral("delete from tervo.tervo_session where name like '*BDE*%'"));
    q->execSql();
    return lines.join(u'\n');
}

// Unlike the ?: operator, both alternatives are evaluated before the call, so neither may depend
// on the condition being met.
QVariant IIf(const QVariant &condicao, const QVariant &seVerdadeiro, const QVariant &seFalso)
{
    return condicao.toBool() ? seVerdadeiro : seFalso;
}

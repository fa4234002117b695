#pragma once
// Shared fixture of the weighing statement tests: a fresh suite database with two companies, three
// categories and the sales parameters, the demo operator's session adopted by "Data_Base", and
// small helpers that insert weighings and run a statement through db::Query.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>
#include <QTest>
#include <memory>

namespace basesql {

// Category 1: gate, no invoicing check. 2: dispatch with invoicing check. 3: transfer with
// exit/entry items. Company 1 has sales limits 300/300, hooks 1.5 kg, pallets 25 kg; company 2
// has no sales parameters. OPERADOR may use companies 1 and 2.
inline const char *dadosBase = R"SQL(
INSERT INTO tervo_fis.empresa (codigo_empresa, razao_social, endereco, numero, bairro, cidade, uf, telefone) VALUES
  (1, 'Frigorífico Um', 'Rua A', '10', 'Centro', 'Campo Grande', 'MS', '(67) 3000-0000'),
  (2, 'Frigorífico Dois', 'Rua B', NULL, 'Bairro B', 'Goiânia', 'GO', NULL),
  (3, 'Outra Empresa', 'Rua C', '1', 'C', 'Santos', 'SP', NULL);
INSERT INTO tervo.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', 1), ('OPERADOR', 2);
INSERT INTO tervo_pec.categoria_pesagem (id_categoria_pesagem, descricao, confere_faturamento,
                                         utiliza_ctrl_pesagem_parcial, pesagem_local_embarque) VALUES
  (1, 'Portaria', 0, 0, 0), (2, 'Expedição', 1, 0, 0), (3, 'Transferência', 0, 1, 0);
INSERT INTO tervo_ven.parametros (codigo_empresa, peso_minimo_balancao, peso_maximo_balancao,
                                  peso_medio_gancho, peso_medio_pallet) VALUES (1, 300, 300, 1.5, 25);
)SQL";

// One row of a result, fields found by name without regard to letter case.
class Linha {
public:
    void insert(const QString &nome, const QVariant &v) { m_valores.insert(nome.toUpper(), v); }
    QVariant operator[](const QString &nome) const
    {
        const auto it = m_valores.constFind(nome.toUpper());
        if (it == m_valores.constEnd()) {
            QTest::qFail(qPrintable(QStringLiteral("field %1 missing").arg(nome)), __FILE__, __LINE__);
            return {};
        }
        return *it;
    }
    QStringList nomes() const { return m_valores.keys(); }

private:
    QVariantMap m_valores;
};

struct Pesagem {
    qint64 id = 0;
    int empresa = 1;
    int categoria = 1;
    int diasAtras = 0;
    QString placa = QStringLiteral("ABC 1234");
    QString bruto = QStringLiteral("0");
    QString tara = QStringLiteral("0");
    int cancelado = 0;
    QString controle = QStringLiteral("NULL");
};

class Base {
public:
    std::unique_ptr<testsupport::TestDatabase> tdb;
    std::unique_ptr<db::Database> database;
    QSqlDatabase session;
    QDate hoje;

    void inicia()
    {
        tdb = std::make_unique<testsupport::TestDatabase>();
        tdb->exec(QString::fromUtf8(dadosBase));
        hoje = tdb->scalar(QStringLiteral("SELECT current_date")).toDate();
        session = tdb->connectOperator(QStringLiteral("operador"));
        database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        database->adoptHandle(session);
    }

    // Weights written straight by the statements are typed ones for the server: the logins may
    // type them in the base's categories.
    void podeDigitarPesos()
    {
        tdb->exec(QStringLiteral("INSERT INTO tervo_pec.categoria_pesagem_usuario (id_categoria_pesagem, usuario,"
                                 " permite_alterar_peso_balancao) SELECT id_categoria_pesagem, u.usuario, 1"
                                 " FROM tervo_pec.categoria_pesagem CROSS JOIN (VALUES ('OPERADOR'), ('SUPERVISOR')) u(usuario)"
                                 " ON CONFLICT (id_categoria_pesagem, usuario) DO UPDATE SET permite_alterar_peso_balancao = 1"));
    }

    void encerra()
    {
        database.reset();
        session = QSqlDatabase();
        tdb.reset();
    }

    // A weighing created diasAtras days ago; net = gross - tare where both are numbers.
    void insere(const Pesagem &p)
    {
        tdb->exec(QStringLiteral(
                      "INSERT INTO tervo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao,"
                      " uf_placa, placa, peso_bruto, tara, peso_liquido, usuario, cancelado, sequencial_controle_veiculo)"
                      " VALUES (%1, %2, %3, current_date - %4, 'MS', %5, %6, %7, %6 - %7, 'OPERADOR', %8, %9)")
                      .arg(p.id).arg(p.empresa).arg(p.categoria).arg(p.diasAtras)
                      .arg(p.placa.isNull() ? QStringLiteral("NULL") : u'\'' + p.placa + u'\'', p.bruto, p.tara)
                      .arg(p.cancelado).arg(p.controle));
    }

    // A fleet vehicle; tipo may be NULL.
    void veiculo(qint64 codigo, const QString &placa, const QString &ativo, const QString &tara,
                 const QString &capacidade = QStringLiteral("NULL"), const QString &tipo = QStringLiteral("NULL"))
    {
        tdb->exec(QStringLiteral("INSERT INTO tervo_fro.equipamento (codigo_equipamento, numero_placa, uf_placa,"
                                 " tara_kg, capacidade_carga, ativo_inativo, codigo_tipo)"
                                 " VALUES (%1, '%2', 'MS', %3, %4, '%5', %6)")
                      .arg(codigo).arg(placa, tara, capacidade, ativo, tipo));
    }

    std::unique_ptr<db::Query> abre(const QStringList &sql, const QVariantMap &params = {})
    {
        auto q = std::make_unique<db::Query>();
        q->setSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            q->paramByName(it.key()).setValue(it.value());
        q->open();
        return q;
    }

    // Every row of the statement.
    QList<Linha> linhas(const QStringList &sql, const QVariantMap &params = {})
    {
        auto q = abre(sql, params);
        QList<Linha> out;
        for (q->first(); !q->eof(); q->next()) {
            Linha l;
            for (db::Field *f : q->fields())
                l.insert(f->fieldName(), f->value());
            out << l;
        }
        return out;
    }

    // MainTable's parameters for company 1, the last 7 days.
    QVariantMap lista(const QString &situacao, int categoria, int empresa = 1)
    {
        return {{QStringLiteral("SITUACAO"), situacao},
                {QStringLiteral("CODIGO_EMPRESA"), empresa},
                {QStringLiteral("DATA_INICIAL"), hoje.addDays(-7)},
                {QStringLiteral("DATA_FINAL"), hoje},
                {QStringLiteral("CATEGORIA_PESAGEM"), categoria}};
    }
};

} // namespace basesql

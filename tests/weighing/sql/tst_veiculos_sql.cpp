// The detail screens' statements against the real database: plate states, the vehicle behind a
// plate, the vehicle-entry record search and validation, the category's switches and rights.
#include "BaseSql.h"
#include "platform/db/TempQuery.h"
#include "weighing/sql/DetalhePesagem.h"
#include "weighing/sql/Veiculos.h"

#include <QtTest>

using basesql::Pesagem;

// Fills the tables with a few rows per test and compares exactly which rows the lookups return, in
// several cases also their order. Each function and data row starts with a freshly started base,
// so ids such as 7001 can be used again from one test to the next. Most fixtures are near misses:
// a plate spelled differently, a vehicle that has left, a record held by another weighing. A row
// missing from the expected result thus stands for one filter, and changing a fixture can quietly
// remove what it proves.
class TestVeiculosSql : public QObject {
    Q_OBJECT
    basesql::Base b;

    // The number also goes into the driver's name, so 7001 becomes 'MOTORISTA 7001', the text
    // validaControleVeiculo() expects.
    void controle(qint64 seq, int empresa, const QString &placa, const QString &entrada, const QString &saida = QStringLiteral("NULL"))
    {
        // One value fills both arrival and entry. The exit time is inserted without added quotes,
        // so callers pass either NULL or a literal that already has its own quotes.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_pec.controle_veiculo (sequencial_controle_veiculo, codigo_empresa,"
                                   " placa_veiculo, motorista, destino, data_chegada, data_entrada, data_saida)"
                                   " VALUES (%1, %2, '%3', 'MOTORISTA %1', 'Doca', '%4', '%4', %5)")
                        .arg(seq).arg(empresa).arg(placa, entrada, saida));
    }

private slots:
    void init() { b.inicia(); }
    void cleanup() { b.encerra(); }

    void estados()
    {
        // The entry '.' must come back with a null UF and stand last, although a dot would sort
        // before the letters.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_mat.estado (uf, nome) VALUES ('.', 'Exterior'), ('SP', 'São Paulo'),"
                    " ('AC', 'Acre'), ('MS', 'Mato Grosso do Sul')"));
        QStringList ufs;
        // toString() turns a null into an empty text, so the null flag is collected separately to
        // tell the two apart.
        QList<bool> nulos;
        for (const basesql::Linha &l : b.linhas(sqlpesagem::Estados())) {
            ufs << l[QStringLiteral("UF")].toString();
            nulos << l[QStringLiteral("UF")].isNull();
        }
        QCOMPARE(ufs, (QStringList{QStringLiteral("AC"), QStringLiteral("MS"), QStringLiteral("SP"), QStringLiteral("")}));
        QCOMPARE(nulos, (QList<bool>{false, false, false, true}));
    }

    void veiculoPorPlaca_data()
    {
        QTest::addColumn<QString>("placa");
        // A QVariant can hold both a null and an empty text; the first two rows show that either
        // one means no state filter.
        QTest::addColumn<QVariant>("uf");
        QTest::addColumn<QStringList>("esperado"); // "order|tare|make|owner|driver|active"
        // The leading 1 marks a fleet vehicle and 2 the last weighing of that plate. Vehicle 11,
        // active, is expected ahead of vehicle 10, inactive; inactive ones are still listed.
        const QString frota11 = QStringLiteral("1|15600|RODOMAX|PANTANAL|MARCOS|A");
        const QString frota10 = QStringLiteral("1|15000|||ANA|I");
        const QString ultima = QStringLiteral("2|14900|SCANIA|TRANSP X|JOÃO|A");
        QTest::newRow("typed with blank") << "ABC 1234" << QVariant() << QStringList{frota11, frota10, ultima};
        QTest::newRow("lower case, no blank") << QStringLiteral("abc1234") << QVariant(QStringLiteral("")) << QStringList{frota11, frota10, ultima};
        // Only vehicle 10 is registered in GO. Vehicle 11 is in MS, and the row from earlier
        // weighings drops out as well.
        QTest::newRow("state filters both parts") << QStringLiteral("ABC 1234") << QVariant(QStringLiteral("GO")) << QStringList{frota10};
        QTest::newRow("unknown plate") << "ZZZ 9999" << QVariant() << QStringList{};
        // A plate unknown to the fleet still yields the data typed at its last weighing, here with
        // make and owner empty.
        QTest::newRow("only weighed before") << QStringLiteral("QWE 7F12") << QVariant(QStringLiteral("SP")) << QStringList{QStringLiteral("2|14880|||ROBERTO|A")};
    }

    void veiculoPorPlaca()
    {
        QFETCH(QString, placa);
        QFETCH(QVariant, uf);
        QFETCH(QStringList, esperado);
        // The three plates differ only in their separator. 'ABC1234' and 'ABC 1234' are matched by
        // either typed form, while 'ABC-1234' of vehicle 12 appears in no expected list: blanks
        // are ignored, the hyphen is not.
        b.tdb->exec(QStringLiteral("INSERT INTO tervo_fro.marca (codigo_marca, descricao) VALUES (1, 'RODOMAX');"
                    "INSERT INTO tervo_fro.proprietario (codigo_proprietario, descricao) VALUES (2, 'PANTANAL');"
                    "INSERT INTO tervo_rh.funcionario (codigo_funcionario, id_entidade, nome) VALUES (1, 501, 'MARCOS'),"
                    " (2, 502, 'ANA');"
                    "INSERT INTO tervo_fro.equipamento (codigo_equipamento, numero_placa, uf_placa, tara_kg, ativo_inativo,"
                    " codigo_marca, codigo_proprietario, id_entidade_motorista) VALUES"
                    " (10, 'ABC1234', 'GO', 15000, 'I', NULL, NULL, 502),"
                    " (11, 'ABC 1234', 'MS', 15600, 'A', 1, 2, 501),"
                    " (12, 'ABC-1234', 'MS', 15900, 'A', NULL, NULL, NULL)"));
        // Weighings 1 and 2 share a plate in two spellings. Only the tare of the later one, 14900,
        // is expected, never 14800.
        b.insere({.id = 1, .placa = QStringLiteral("ABC 1234"), .tara = QStringLiteral("14800")});
        b.insere({.id = 2, .placa = QStringLiteral("ABC1234"), .tara = QStringLiteral("14900")});
        b.insere({.id = 3, .placa = QStringLiteral("QWE 7F12"), .tara = QStringLiteral("14880")});
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.pesagem SET marca_caminhao = 'SCANIA', transportadora = 'TRANSP X',"
                    " motorista = 'JOÃO' WHERE id_pesagem = 2;"
                    "UPDATE tervo_pec.pesagem SET uf_placa = 'SP', motorista = 'ROBERTO' WHERE id_pesagem = 3"));
        // Each row is joined into one text so that a whole list can be compared at once; nulls
        // become empty parts, as in "1|15000|||ANA|I".
        QStringList linhas;
        for (const basesql::Linha &l : b.linhas(sqlpesagem::VeiculoPorPlaca(), {{QStringLiteral("PLACA"), placa}, {QStringLiteral("UF_PLACA"), uf}}))
            linhas << QStringList{l[QStringLiteral("ORDEM")].toString(), l[QStringLiteral("TARA")].toString(), l[QStringLiteral("MARCA")].toString(),
                                  l[QStringLiteral("PROPRIETARIO")].toString(), l[QStringLiteral("MOTORISTA")].toString(), l[QStringLiteral("ATIVO_INATIVO")].toString()}
                          .join(u'|');
        QCOMPARE(linhas, esperado);
    }

    void pesquisaControleVeiculo()
    {
        controle(7001, 1, QStringLiteral("ABC 1234"), QStringLiteral("2024-03-05 08:00"));
        // Inserted after 7001 but entered an hour earlier, so it must be listed first; its plate
        // has no blank and must match all the same.
        controle(7002, 1, QStringLiteral("ABC1234"), QStringLiteral("2024-03-05 07:00"));
        controle(7003, 1, QStringLiteral("ABC 1234"), QStringLiteral("2024-03-05 06:00"), QStringLiteral("'2024-03-05 09:00'")); // left
        controle(7004, 2, QStringLiteral("ABC 1234"), QStringLiteral("2024-03-05 06:30"));                      // other company
        controle(7005, 1, QStringLiteral("ABC 1234"), QStringLiteral("2024-03-05 05:00"));                      // used by weighing 2
        controle(7006, 1, QStringLiteral("ABC 1234"), QStringLiteral("2024-03-05 09:30"));                      // used by this weighing
        // A record already linked to a weighing is offered only to that weighing: 7006 stays
        // available to weighing 1, and 7005 is hidden from it by weighing 2.
        b.insere({.id = 1, .tara = QStringLiteral("15000"), .controle = QStringLiteral("7006")});
        b.insere({.id = 2, .tara = QStringLiteral("15000"), .controle = QStringLiteral("7005")});
        const QString sql = sqlpesagem::PesquisaControleVeiculo(QStringLiteral("ABC 1234"), 1, 1, b.session.driver());
        QList<qint64> codigos;
        for (const basesql::Linha &l : b.linhas(QStringList{sql})) {
            codigos << l[QStringLiteral("Código")].toLongLong();
            QVERIFY(l.nomes().contains(QStringLiteral("DATA ENTRADA")));
        }
        // Ordered by entry time: 07:00, 08:00, 09:30. 7003 has left, 7004 is another company's and
        // 7005 is taken.
        QCOMPARE(codigos, (QList<qint64>{7002, 7001, 7006}));

        // the typed plate travels as a literal, whatever it holds
        const QString hostil = sqlpesagem::PesquisaControleVeiculo(QStringLiteral("X'); DELETE FROM tervo_pec.pesagem; --"), 1, 1,
                                                                   b.session.driver());
        // The quote inside the text must not end the literal, so the whole of it is compared as a
        // plate that no record has.
        QVERIFY(b.linhas(QStringList{hostil}).isEmpty());
        // Both weighings are still there, so the DELETE inside the plate was not run as a
        // statement.
        QCOMPARE(b.tdb->scalar(QStringLiteral("SELECT count(*) FROM tervo_pec.pesagem")).toInt(), 2);
        // The plate is already part of the SQL, so no placeholder may be left for the caller to
        // bind.
        QVERIFY(!hostil.contains(QLatin1String(":PLACA")));
    }

    void validaControleVeiculo_data()
    {
        // The column is qint64, and QtTest requires the streamed value to have exactly the
        // column's type, hence the qint64() around each number below.
        QTest::addColumn<qint64>("seq");
        QTest::addColumn<QString>("descricao"); // empty: not found
        // The description joins the driver's name and the entry time, written as day/month/year
        // with hours and minutes.
        QTest::newRow("free") << qint64(7001) << "MOTORISTA 7001 - Data Entrada: 05/03/2024 08:00";
        QTest::newRow("linked to this weighing") << qint64(7006) << "MOTORISTA 7006 - Data Entrada: 05/03/2024 09:30";
        QTest::newRow("left the plant") << qint64(7003) << "";
        QTest::newRow("used by another weighing") << qint64(7005) << "";
        QTest::newRow("missing") << qint64(7999) << "";
    }

    void validaControleVeiculo()
    {
        QFETCH(qint64, seq);
        QFETCH(QString, descricao);
        controle(7001, 1, QStringLiteral("ABC 1234"), QStringLiteral("2024-03-05 08:00"));
        controle(7003, 1, QStringLiteral("ABC 1234"), QStringLiteral("2024-03-05 06:00"), QStringLiteral("'2024-03-05 09:00'"));
        controle(7005, 1, QStringLiteral("XYZ 1234"), QStringLiteral("2024-03-05 05:00"));
        controle(7006, 2, QStringLiteral("XYZ 9999"), QStringLiteral("2024-03-05 09:30")); // plate and company are not compared here
        // The query is asked for weighing 1, which holds 7006 and may keep it; 7005 is held by
        // weighing 2 and is refused.
        b.insere({.id = 1, .tara = QStringLiteral("15000"), .controle = QStringLiteral("7006")});
        b.insere({.id = 2, .tara = QStringLiteral("15000"), .controle = QStringLiteral("7005")});
        const QList<basesql::Linha> l = b.linhas(sqlpesagem::ValidaControleVeiculo(),
                                                 {{QStringLiteral("SEQUENCIAL_CONTROLE_VEICULO"), seq}, {QStringLiteral("ID_PESAGEM"), 1}});
        // An empty expected description means no row at all, not a row with an empty text.
        QCOMPARE(l.size(), descricao.isEmpty() ? 0 : 1);
        if (!descricao.isEmpty())
            QCOMPARE(l[0][QStringLiteral("DESCRICAO_CONTROLE")].toString(), descricao);
    }

    void categoriaEPermissoes()
    {
        // The category row already exists in the started base and is only updated, while the user
        // rights are inserted here.
        b.tdb->exec(QStringLiteral("UPDATE tervo_pec.categoria_pesagem SET informa_classificacao_graos = 1, conferir_tara = 1"
                    " WHERE id_categoria_pesagem = 2;"
                    "INSERT INTO tervo_pec.categoria_pesagem_usuario (id_categoria_pesagem, usuario,"
                    " permite_alterar_peso_balancao, permite_conferir_pesagem, permite_estornar_peso_balancao)"
                    " VALUES (2, 'OPERADOR', 1, 0, 1), (1, 'SUPERVISOR', 1, 1, 1)"));
        const basesql::Linha c = b.linhas(sqlpesagem::CategoriaDetalhe(), {{QStringLiteral("id_categoria_pesagem"), 2}})[0];
        QCOMPARE(c[QStringLiteral("INFORMA_CLASSIFICACAO_GRAOS")].toInt(), 1);
        // This switch, the invoicing one and the gross check are not touched by the UPDATE, so the
        // values expected for them are those the base starts with.
        QCOMPARE(c[QStringLiteral("INFORMA_DOC_CONTROLE")].toInt(), 0);
        QCOMPARE(c[QStringLiteral("CONFERE_FATURAMENTO")].toInt(), 1);
        QCOMPARE(c[QStringLiteral("CONFERIR_PESO_BRUTO")].toInt(), 0);
        QCOMPARE(c[QStringLiteral("CONFERIR_TARA")].toInt(), 1);
        // Only the category is bound; the user is not a parameter.
        const QList<basesql::Linha> p = b.linhas(sqlpesagem::PermissoesCategoria(), {{QStringLiteral("ID_CATEGORIA_PESAGEM"), 2}});
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0][QStringLiteral("PERMITE_ALTERAR_PESO_BALANCAO")].toInt(), 1);
        // The 0 between two 1s would reveal this right being swapped with either neighbour.
        QCOMPARE(p[0][QStringLiteral("PERMITE_CONFERIR_PESAGEM")].toInt(), 0);
        QCOMPARE(p[0][QStringLiteral("PERMITE_ESTORNAR_PESO_BALANCAO")].toInt(), 1);
        // the session's user only: the supervisor's row of category 1 is not the operator's
        QVERIFY(b.linhas(sqlpesagem::PermissoesCategoria(), {{QStringLiteral("ID_CATEGORIA_PESAGEM"), 1}}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVeiculosSql)
#include "tst_veiculos_sql.moc"

#pragma once
// The gate screen as the operator reaches it in the tests: the list of company 1, category 1, a
// stable reading handed to the screen's parser, and the modal runner that plays the screen (and
// keeps the texts of the error dialog); the list's queries as the list screen hands them to the
// gate screen, and the operator's answers to the module's dialogs.
#include "host/U_Erro.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalRunner.h"
#include "scale/CapturaPeso.h"
#include "tests/support/ParametrosDemo.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "weighing/list/U_Balanca.h"
#include "weighing/sql/AtualizaPesagem.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/ListaPesagem.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

namespace portaria {

// A stable reading as the demo indicator sends it (these tests have no indicator).
inline void leEstavel(TF_BalancaDetalhe &det, int peso)
{
    static const TParametrizacaoPeriferico demo = testsupport::parametrosDemo();
    det.captura()->setParametroPeriferico(&demo);
    det.captura()->ConfiguraBalanca();
    det.captura()->TrataLeituraBalanca(QStringLiteral("\x02" "D%1\r").arg(peso, 6, 10, QLatin1Char('0')));
}

// The list of company 1, category 1 ("Entrada de Gado"), as the operator opens it.
inline void abreCategoria1(TF_Balanca &lista)
{
    lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lista));
    lista.DBLookupComboBox1->setKeyValue(1);
    lista.DBLookupComboBox2->setKeyValue(1);
    lista.B_Localiza->click();
}

// Gate screens run naTela while shown; the error dialog's texts go to dialogos.
inline void jogaTelas(std::function<void(TF_BalancaDetalhe &)> &naTela, QStringList &dialogos)
{
    ui::setModalHandler([&naTela, &dialogos](QDialog &d) {
        if (auto *erro = qobject_cast<TF_Erro *>(&d)) {
            dialogos << erro->Memo1->toPlainText();
            return int(QDialog::Accepted);
        }
        auto *det = qobject_cast<TF_BalancaDetalhe *>(&d);
        if (!det)
            return int(QDialog::Rejected);
        d.show();
        if (naTela)
            naTela(*det);
        d.hide();
        return d.result();
    });
}

// The weighing list with its update object, saving through cached updates as the list screen does.
inline std::unique_ptr<db::Query> listaPesagens(db::UpdateSql &upd)
{
    auto lista = std::make_unique<db::Query>();
    lista->setSql(sqlpesagem::MainTable());
    lista->setCachedUpdates(true);
    sqlpesagem::ConfiguraUPD_MainTable(upd);
    lista->setUpdateObject(&upd);
    return lista;
}

// The sales parameters of company 1; opened by the caller (some tests change them first).
inline std::unique_ptr<db::Query> parametrosVenda()
{
    auto venda = std::make_unique<db::Query>();
    venda->setSql(sqlpesagem::Q_ParametrosVenda());
    venda->paramByName(campos::lista::CodigoEmpresa).setValue(1);
    return venda;
}

// The operator at the module's dialogs for as long as it lives: message boxes go to mensagem,
// exceptions to excecao (or their texts to erros), modal screens to modal. All three handlers are
// removed together.
class Atendimento {
public:
    Atendimento(ui::MessageHandler mensagem, ui::ExceptionHandler excecao, ui::ModalHandler modal)
    {
        ui::setMessageHandler(std::move(mensagem));
        ui::setExceptionHandler(std::move(excecao));
        ui::setModalHandler(std::move(modal));
    }
    Atendimento(ui::MessageHandler mensagem, QStringList &erros, ui::ModalHandler modal)
        : Atendimento(std::move(mensagem),
                      [&erros](const std::exception &e) { erros << QString::fromUtf8(e.what()); }, std::move(modal))
    {
    }
    ~Atendimento()
    {
        ui::setModalHandler({});
        ui::setMessageHandler({});
        ui::setExceptionHandler({});
    }
    Atendimento(const Atendimento &) = delete;
    Atendimento &operator=(const Atendimento &) = delete;
};

// A modal screen shown while naTela plays it.
inline int mostra(QDialog &tela, const std::function<void()> &naTela)
{
    tela.show();
    if (naTela)
        naTela();
    tela.hide();
    return 0;
}

} // namespace portaria

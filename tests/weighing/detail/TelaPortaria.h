#pragma once
// The gate screen as the operator reaches it in the tests: the list of company 1, category 1, a
// stable reading handed to the screen's parser, and the modal runner that plays the screen (and
// keeps the texts of the error dialog).
#include "host/U_Erro.h"
#include "platform/ui/ModalRunner.h"
#include "scale/CapturaPeso.h"
#include "tests/support/ParametrosDemo.h"
#include "weighing/detail/U_BalancaDetalhe.h"
#include "weighing/list/U_Balanca.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QtTest>
#include <functional>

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

} // namespace portaria

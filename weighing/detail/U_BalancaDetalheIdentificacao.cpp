// The gate screen's vehicle: plate and state, the vehicle found by its plate, and the
// vehicle-entry record of the plant's gate control.
#include "U_BalancaDetalhe.h"

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_TERVO.h"
#include "platform/db/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/MessageService.h"
#include "platform/widgets/DataEdit.h"
#include "platform/widgets/LookupComboBox.h"
#include "scale/FieldHelpers.h"
#include "weighing/sql/CamposListaPesagem.h"
#include "weighing/sql/CamposVeiculos.h"
#include "weighing/sql/Veiculos.h"

#include <QToolButton>

// The plate's mask depends on the state, so it is set again whenever the state box is left.
void TF_BalancaDetalhe::cmbUFExit() { mascaraPlaca(); }

// Builds the key by which two plates count as the same. State " sp " with plate "abc 1234" gives
// "SP|ABC1234", so differences in case or blanks do not set off a new search, while a change of
// state does.
QString TF_BalancaDetalhe::chavePlaca(const QVariant &uf, const QVariant &placa)
{
    return uf.toString().trimmed().toUpper() + u'|' + RemoveEspacos(placa.toString()).remove(u' ').toUpper();
}

void TF_BalancaDetalhe::DBEdit1Exit()
{
    auto &placa = MainTable->fieldByName(campos::lista::Placa);
    // An empty plate identifies no vehicle, and the data already in the weighing stays.
    if (placa.asString().trimmed().isEmpty())
        return;
    // The vehicle is identified when its plate changed: leaving the box again must not replace
    // the driver, carrier or make the operator typed since. "Changed" is against the last plate
    // identified on this weighing, or the plate it was read with.
    auto &uf = MainTable->fieldByName(campos::lista::UfPlaca);
    const QString chave = chavePlaca(uf.value(), placa.value());
    const QVariant numero = MainTable->value(campos::lista::NumeroPesagem);
    // The remembered key holds only for the weighing it was made on, and a weighing without a
    // number falls back to the plate it was read with. Take a plate read as ABC1234, changed to
    // XYZ9876 and then changed back: compared with the remembered XYZ9876 it is searched again,
    // whereas the old value would call it unchanged.
    const QString anterior = m_placaIdentificada.first == numero && !numero.isNull()
        ? m_placaIdentificada.second
        : chavePlaca(uf.oldValue(), placa.oldValue());
    if (chave == anterior)
        return;
    // Stored before the search, so a plate with no registered vehicle is not searched again, and
    // does not clear the fields again, each time the box is left.
    m_placaIdentificada = {numero, chave};
    db::TempQuery q;
    q->setSql(sqlpesagem::VeiculoPorPlaca());
    q->prepare();
    // The plate is searched in the same form used for the key, without blanks and in upper case.
    q->paramByName(campos::veiculos::Placa).setValue(RemoveEspacos(placa.asString()).remove(u' ').toUpper());
    q->paramByName(campos::veiculos::UfPlaca).setValue(MainTable->fieldByName(campos::lista::UfPlaca).asString());
    q->open();
    exigeEdicao();
    auto &taraVeiculo = MainTable->fieldByName(campos::lista::TaraVeiculo);
    // The two lists go in pairs by position: Marca fills MarcaCaminhao, Proprietario fills
    // Transportadora and Motorista fills Motorista. An entry added to one list needs its partner
    // at the same index in the other.
    const QStringList daPesagem{campos::lista::MarcaCaminhao, campos::lista::Transportadora, campos::lista::Motorista};
    const QStringList origens{campos::veiculos::Marca, campos::veiculos::Proprietario, campos::veiculos::Motorista};
    // An unknown plate clears the vehicle's data, otherwise the tare and driver of the previous
    // vehicle would stay beside the new plate.
    if (q->isEmpty()) {
        taraVeiculo.setAsFloat(0);
        for (const QString &c : daPesagem)
            MainTable->fieldByName(c).clear();
        return;
    }
    // The plate may bring several vehicles; the first one marked "A" is used and ends the method.
    // The code after the loop is reached only when there were rows and none of them was active.
    for (q->first(); !q->eof(); q->next()) {
        if (q->fieldByName(campos::veiculos::AtivoInativo).asString() != QLatin1String("A"))
            continue;
        taraVeiculo.setAsFloat(q->fieldByName(campos::veiculos::Tara).asFloat());
        for (int i = 0; i < daPesagem.size(); ++i) {
            auto &f = MainTable->fieldByName(daPesagem.at(i));
            // A value the operator has not touched since reading the weighing stays.
            if (f.asString().isEmpty() || f.value() != f.oldValue())
                f.setValue(q->fieldByName(origens.at(i)).value());
        }
        return;
    }
    ui::showMessage(tr("Veículo encontra-se Inativo no sistema. Verifique!"));
    // Forgets the key stored above. If it stayed, typing the same inactive plate again would count
    // as already identified and would pass without a search.
    m_placaIdentificada = {};
    placa.clear();
    taraVeiculo.setAsFloat(0);
    cmbUF->setFocus();
}

// Needs a plate, since the search offers the open entries of that plate. The chosen number is then
// handled like a typed one.
void TF_BalancaDetalhe::btnControleVeiculoClick()
{
    const QString placa = MainTable->fieldByName(campos::lista::Placa).asString();
    if (placa.trimmed().isEmpty()) {
        ui::showMessage(tr("Informe a placa!"), ui::MessageType::Warning);
        throw db::Abort();
    }
    edtControleVeiculo->setFocus();
    TF_PesquisaGlobal5 pesquisa(this);
    // Entries already tied to another weighing are not offered: an empty dialog would not say so.
    pesquisa.MensagemSemRegistros = tr("Nenhuma entrada de veículo em aberto para a placa %1.").arg(placa.trimmed());
    const QVariant escolhido = pesquisa.Open(
        sqlpesagem::PesquisaControleVeiculo(placa, MainTable->value(campos::lista::CodigoEmpresa),
                                            MainTable->value(campos::lista::NumeroPesagem),
                                            MainTable->database().connection().driver()),
        1, 1, 1, pgWordSearch);
    // Nothing was chosen: the method leaves before exigeEdicao, so the weighing is not changed.
    if (escolhido.isNull())
        return;
    exigeEdicao();
    MainTable->fieldByName(campos::lista::SequencialControleVeiculo).setValue(escolhido);
    // Called directly so that the chosen entry passes the same check as a typed one and gets its
    // description filled.
    edtControleVeiculoExit();
}

void TF_BalancaDetalhe::edtControleVeiculoExit()
{
    const QString numero = MainTable->fieldByName(campos::lista::SequencialControleVeiculo).asString().trimmed();
    exigeEdicao();
    auto &descricao = MainTable->fieldByName(campos::lista::DescricaoControle);
    // Both an empty number and "0" mean that no entry is tied to the weighing. The description
    // goes too, and no query is made.
    if (numero.isEmpty() || numero == QLatin1String("0")) {
        descricao.clear();
        return;
    }
    db::TempQuery q;
    q->setSql(sqlpesagem::ValidaControleVeiculo());
    q->prepare();
    q->paramByName(campos::veiculos::SequencialControleVeiculo).setValue(MainTable->value(campos::lista::SequencialControleVeiculo));
    q->paramByName(campos::veiculos::IdPesagem).setValue(MainTable->value(campos::lista::NumeroPesagem));
    q->open();
    // The old description is cleared before the abort, so it does not stay beside a number that
    // was not found.
    if (q->isEmpty()) {
        ui::showMessage(tr("Controle de Veículo não cadastrado no Sistema!"), ui::MessageType::Warning);
        descricao.clear();
        throw db::Abort();
    }
    descricao.setValue(q->fieldByName(campos::veiculos::DescricaoControle).value());
}

void TF_BalancaDetalhe::mascaraPlaca()
{
    // By the state alone: a plate without state is typed as seven characters.
    DBEdit1->setEditMask(MascaraPlaca(MainTable->fieldByName(campos::lista::UfPlaca).asString(), QString()));
}

void TF_BalancaDetalhe::edtControleVeiculoKeyDown(int key)
{
    // F3 stands for the button and respects its state: while the button is disabled the key does
    // nothing.
    if (key == Qt::Key_F3 && btnControleVeiculo->isEnabled())
        btnControleVeiculoClick();
}


#include "U_Balanca.h"

#include "host/U_TERVO.h"
#include "platform/format/DateFormat.h"
#include "platform/ui/HandlerGuard.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

TF_Balanca::TF_Balanca(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Balanca"));
    auto *layout = new QVBoxLayout(this);
    lblTitulo = new QLabel(this);
    QFont f = lblTitulo->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    lblTitulo->setFont(f);
    layout->addWidget(lblTitulo);
    auto *form = new QFormLayout;
    lblUsuario = new QLabel(this);
    lblEmpresa = new QLabel(this);
    lblEstacao = new QLabel(this);
    lblServidor = new QLabel(this);
    form->addRow(QStringLiteral("1"), lblUsuario);
    form->addRow(QStringLiteral("2"), lblEmpresa);
    form->addRow(QStringLiteral("3"), lblEstacao);
    form->addRow(QStringLiteral("4"), lblServidor);
    layout->addLayout(form);
    layout->addStretch();
    resize(520, 220);
    retranslateUi();
}

void TF_Balanca::retranslateUi()
{
    setWindowTitle(tr("Balança"));
    lblTitulo->setText(tr("Balança"));
    auto *form = findChild<QFormLayout *>();
    const QStringList captions{tr("Usuário:"), tr("Empresa:"), tr("Estação:"), tr("Data/hora do servidor:")};
    for (int i = 0; form && i < captions.size(); ++i)
        if (auto *label = qobject_cast<QLabel *>(form->itemAt(i, QFormLayout::LabelRole)->widget()))
            label->setText(captions.at(i));
}

void TF_Balanca::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_Balanca::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui::guarded([this] { FormShow(); });
}

void TF_Balanca::FormShow()
{
    lblUsuario->setText(UsuarioAtual());
    const int codigo = EmpresaAtual();
    lblEmpresa->setText(QStringLiteral("(%1) %2").arg(codigo, 2, 10, QLatin1Char('0')).arg(NomeEmpresa(codigo)));
    lblEstacao->setText(NomeEstacao());
    lblServidor->setText(fmt::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), DataHoraServidor()));
}

/*
 * Shows a capture's weight, unit, reading state and link state as coloured labels on a black
 * panel. The capture's signals lead to mostraLeitura and mostraEstado, which read the current
 * values back from m_captura, so the panel does no weighing logic of its own. ajustaFonte then
 * sizes the fonts from the panel's height and the width left to the digits. It runs after a new
 * reading and after a resize of the panel or of the digits' label.
 */
#include "VisorPeso.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Sets the colour in all three palette groups, so a label keeps it when the window loses focus or
// the panel is disabled.
void pinta(QLabel *label, const QColor &cor)
{
    QPalette p = label->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(grupo, QPalette::WindowText, cor);
    label->setPalette(p);
}

// Link colours readable on the display's black background.
QColor corLinkNoVisor(CapturaPeso::EstadoLink estado)
{
    switch (estado) {
    case CapturaPeso::EstadoLink::Lendo:
        return QColor(80, 220, 80);
    case CapturaPeso::EstadoLink::SemLeitura:
        return QColor(255, 170, 40);
    case CapturaPeso::EstadoLink::Perdido:
        return QColor(255, 80, 80);
    // Leaves the switch for the grey below, which also serves as the colour without a link.
    case CapturaPeso::EstadoLink::SemLink:
        break;
    }
    return QColor(170, 170, 170);
}

// The widest weight an indicator sends, for the digits' size.
const QString larguraMaxima = QStringLiteral("-888.888,8");

} // namespace

VisorPeso::VisorPeso(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlVisorPesagem"));
    setFrameShape(QFrame::StyledPanel);
    // A child widget does not paint its own Window colour by default; without this the black set
    // below would not show.
    setAutoFillBackground(true);
    QPalette fundo = palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        fundo.setColor(grupo, QPalette::Window, Qt::black);
    setPalette(fundo);
    setMinimumHeight(96);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);

    // Each label is a child of the panel, which deletes it.
    auto novo = [this](const char *nome, Qt::Alignment alinhamento) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nome));
        l->setAlignment(alinhamento);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    lblTitulo = novo("lblTituloVisor", Qt::AlignLeft | Qt::AlignTop);
    lblPeso = novo("lblPesoBruto", Qt::AlignRight | Qt::AlignVCenter);
    lblUnidade = novo("lblUnidadePeso", Qt::AlignLeft | Qt::AlignBottom);
    lblSituacao = novo("lblSituacaoPeso", Qt::AlignLeft | Qt::AlignVCenter);
    lblEstadoLink = novo("lblEstadoLink", Qt::AlignLeft | Qt::AlignVCenter);
    pinta(lblTitulo, Qt::white);
    lblPeso->setMinimumWidth(1);
    // With its size hint ignored, a larger font cannot make the label ask for more room, which
    // would enlarge the panel and then the font again.
    lblPeso->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The digits' width can change while the panel's size does not, for instance when the unit
    // appears beside them, so the label's own resizes are watched too.
    lblPeso->installEventFilter(this);
    // Minimum widths, measured in the panel's font, keep the state column from collapsing when its
    // text is empty.
    lblSituacao->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("≈ Em movimento___")));
    lblEstadoLink->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Balança conectada___")));

    // caption | digits kg | state column (reading, link)
    auto *estados = new QVBoxLayout;
    estados->addStretch(1);
    estados->addWidget(lblSituacao);
    estados->addWidget(lblEstadoLink);
    estados->addStretch(1);
    auto *linha = new QHBoxLayout(this);
    linha->setContentsMargins(8, 4, 8, 4);
    linha->setSpacing(8);
    linha->addWidget(lblTitulo);
    // The only stretch in the row, so the digits take the spare width.
    linha->addWidget(lblPeso, 1);
    linha->addWidget(lblUnidade);
    linha->addLayout(estados);

    lblPeso->setText(tr("Peso"));
    mostraLeitura();
    mostraEstado();
}

void VisorPeso::ligaCaptura(CapturaPeso *captura)
{
    // The old capture's connections go first; otherwise it would keep refreshing the panel, and
    // linking the same one twice would double each update.
    if (m_captura)
        disconnect(m_captura, nullptr, this, nullptr);
    m_captura = captura;
    if (!captura)
        return;
    connect(captura, &CapturaPeso::visorAlterado, this, &VisorPeso::mostraLeitura);
    connect(captura, &CapturaPeso::estadoLinkAlterado, this, &VisorPeso::mostraEstado);
    // Giving `this` as context ties the lambda to the panel: it is dropped with the panel and by
    // the disconnect above.
    connect(captura, &QObject::destroyed, this, [this] {
        mostraLeitura();
        mostraEstado();
    });
    mostraEstado();
}

// The symbol stays outside tr(), so translations cannot lose it and the state can be told without
// relying on colour.
QString VisorPeso::textoSituacao(CapturaPeso::SituacaoPeso situacao)
{
    switch (situacao) {
    case CapturaPeso::SituacaoPeso::Estavel:
        return QStringLiteral("■ ") + tr("Estável");
    case CapturaPeso::SituacaoPeso::EmMovimento:
        return QStringLiteral("≈ ") + tr("Em movimento");
    case CapturaPeso::SituacaoPeso::Negativo:
        return QStringLiteral("▼ ") + tr("Peso negativo");
    case CapturaPeso::SituacaoPeso::SemLeitura:
    case CapturaPeso::SituacaoPeso::Invalida:
    case CapturaPeso::SituacaoPeso::Sobrecarga:
    case CapturaPeso::SituacaoPeso::AbaixoDeZero:
        // The digits' place already says it in words.
        break;
    }
    return QString();
}

void VisorPeso::mostraLeitura()
{
    // Before the first reading the display keeps its initial text.
    if (!m_captura || m_captura->textoPeso().isEmpty()) {
        // Only the colour of the digits changes here; unit and state are emptied because there is
        // no reading for them to describe.
        pinta(lblPeso, CapturaPeso::corSemLeitura());
        lblUnidade->clear();
        lblSituacao->clear();
        return;
    }
    const CapturaPeso::SituacaoPeso situacao = m_captura->situacaoPeso();
    const QColor cor = m_captura->corPeso();
    // Words in place of a weight follow the language; a weight is shown as the capture wrote it.
    const QString palavras = CapturaPeso::textoSituacaoLeitura(situacao);
    lblPeso->setText(palavras.isEmpty() ? m_captura->textoPeso() : palavras);
    pinta(lblPeso, cor);
    pinta(lblUnidade, cor);
    pinta(lblSituacao, cor);
    // "kg" belongs only beside a number, negative included; words such as those for an overload
    // get no unit.
    const bool comPeso = situacao == CapturaPeso::SituacaoPeso::Estavel
        || situacao == CapturaPeso::SituacaoPeso::EmMovimento || situacao == CapturaPeso::SituacaoPeso::Negativo;
    lblUnidade->setText(comPeso ? tr("kg") : QString());
    lblSituacao->setText(textoSituacao(situacao));
    // Comes after setText, because the fit measures the text now in the label.
    ajustaFonte();
}

void VisorPeso::mostraEstado()
{
    // No capture is shown the same way as a capture without a link.
    const CapturaPeso::EstadoLink estado = m_captura ? m_captura->estadoLink() : CapturaPeso::EstadoLink::SemLink;
    lblEstadoLink->setText(CapturaPeso::textoEstado(estado));
    pinta(lblEstadoLink, corLinkNoVisor(estado));
}

void VisorPeso::ajustaFonte()
{
    // The digits fill the panel's height, as far as the widest weight still fits across.
    const int altura = contentsRect().height() - 8;
    const int largura = lblPeso->width();
    // Before the layout has given the label a size there is nothing to fit, and the font stays as
    // it is.
    if (altura <= 0 || largura <= 0)
        return;
    QFont f = lblPeso->font();
    int pixels = std::max(18, altura * 3 / 4);
    f.setPixelSize(pixels);
    // Measuring at least the widest weight keeps the digits one size while the value goes from
    // short to long; only a text with more characters than that is measured itself.
    const QString amostra = lblPeso->text().size() > larguraMaxima.size() ? lblPeso->text() : larguraMaxima;
    const int necessaria = QFontMetrics(f).horizontalAdvance(amostra);
    if (necessaria > largura) {
        // Text width grows about in proportion to font size, so one step is enough. With altura
        // 100 the digits start at 75 pixels; if the sample needs 400 and the label has 300, they
        // drop to 75 * 300 / 400 = 56. The unit then gets 18, and the state words their minimum of
        // 13.
        pixels = std::max(14, pixels * largura / necessaria);
        f.setPixelSize(pixels);
    }
    lblPeso->setFont(f);
    QFont u = lblUnidade->font();
    u.setPixelSize(std::max(12, pixels / 3));
    lblUnidade->setFont(u);
    // The state words grow too, so they read from where the digits do.
    for (QLabel *l : {lblSituacao, lblEstadoLink}) {
        QFont e = l->font();
        e.setPixelSize(std::max(13, pixels / 6));
        l->setFont(e);
    }
}

void VisorPeso::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    ajustaFonte();
}

bool VisorPeso::eventFilter(QObject *watched, QEvent *event)
{
    // Refits only; the event still goes on to the label through the base class.
    if (watched == lblPeso && event->type() == QEvent::Resize)
        ajustaFonte();
    return QFrame::eventFilter(watched, event);
}

void VisorPeso::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // Labels hold text already translated, so both are filled again to pick up the new language.
    if (event->type() == QEvent::LanguageChange) {
        mostraLeitura();
        mostraEstado();
    }
}

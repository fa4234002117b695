#pragma once
// The live weight display of every screen that captures: large digits that grow with the panel,
// the unit, whether the reading is stable or in motion in words and a symbol (not by colour
// alone), and the state of the link to the indicator. It follows one CapturaPeso.
#include "CapturaPeso.h"

#include <QFrame>
#include <QPointer>

class QLabel;

class VisorPeso : public QFrame {
    Q_OBJECT
public:
    explicit VisorPeso(QWidget *parent = nullptr);

    // Follows the capture's readings and link state from now on (one capture at a time).
    void ligaCaptura(CapturaPeso *captura);

    QLabel *lblTitulo;     // the display's caption, set by the screen
    QLabel *lblPeso;       // the digits (or "Sem leitura")
    QLabel *lblUnidade;    // "kg", only beside a weight
    QLabel *lblSituacao;   // symbol and word: stable, in motion, no reading
    QLabel *lblEstadoLink; // the indicator link

    // Symbol and word shown for a reading state.
    static QString textoSituacao(CapturaPeso::SituacaoPeso situacao);

    // Tall enough for digits read across the room; the screen's layout may give more.
    QSize sizeHint() const override { return {QFrame::sizeHint().width(), 110}; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mostraLeitura();
    void mostraEstado();
    void ajustaFonte();

    QPointer<CapturaPeso> m_captura;
};

#pragma once
// The serial component's own settings dialog: port, baud rate, data bits, stop bits, parity and
// flow control. The port and the baud rate may be typed as well as picked.
#include "SerialSettings.h"

#include <QDialog>

class QComboBox;

namespace serial {

class SerialPort;

class SerialSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SerialSettingsDialog(QWidget *parent = nullptr);

    void setSettings(const SerialSettings &settings);
    // The settings as chosen; a baud rate that is not a positive number keeps the one given.
    SerialSettings settings() const;

    QComboBox *porta() const { return m_porta; }
    QComboBox *velocidade() const { return m_velocidade; }
    QComboBox *bitsDados() const { return m_bitsDados; }
    QComboBox *bitsParada() const { return m_bitsParada; }
    QComboBox *paridade() const { return m_paridade; }
    QComboBox *controleFluxo() const { return m_controleFluxo; }

    // Shows the dialog modally over `port`'s settings; OK stores the choice in the port, cancel
    // leaves it untouched. True on OK.
    static bool edit(SerialPort &port, QWidget *parent = nullptr);

private:
    SerialSettings m_original;
    QComboBox *m_porta;
    QComboBox *m_velocidade;
    QComboBox *m_bitsDados;
    QComboBox *m_bitsParada;
    QComboBox *m_paridade;
    QComboBox *m_controleFluxo;
};

} // namespace serial

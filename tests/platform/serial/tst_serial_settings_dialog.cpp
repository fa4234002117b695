// The serial settings dialog: what it shows is what the port had, what it returns is what the
// operator chose, and a cancelled dialog leaves the port alone.
#include "platform/serial/SerialPort.h"
#include "platform/serial/SerialSettingsDialog.h"
#include "platform/ui/ModalRunner.h"

#include <QComboBox>
#include <QtTest>

using serial::SerialSettings;
using serial::SerialSettingsDialog;

Q_DECLARE_METATYPE(SerialSettings)

namespace {

// The stop bits and flow control differ from what the edit test picks, so an applied change can be
// told from a cancelled one.
SerialSettings exemplo()
{
    SerialSettings s;
    s.port = QStringLiteral("/dev/ttyUSB7"); // not among the listed names
    s.baudRate = 4800;
    s.dataBits = QSerialPort::Data7;
    s.stopBits = QSerialPort::TwoStop;
    s.parity = QSerialPort::EvenParity;
    s.flowControl = QSerialPort::HardwareControl;
    return s;
}

} // namespace

class TestSerialSettingsDialog : public QObject {
    Q_OBJECT
private slots:
    // The port is not in the list, so the dialog must still show it and give it back, not fall to
    // a listed name.
    void mostraEDevolveOsAjustes()
    {
        SerialSettingsDialog d;
        d.setSettings(exemplo());
        QCOMPARE(d.porta()->currentText(), QStringLiteral("/dev/ttyUSB7"));
        QCOMPARE(d.paridade()->currentData().toInt(), int(QSerialPort::EvenParity));
        QCOMPARE(d.settings(), exemplo());
    }

    void escolhaDoOperador_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("velocidade");
        QTest::addColumn<SerialSettings>("esperado");
        SerialSettings outraPorta = exemplo();
        outraPorta.port = QStringLiteral("COM3");
        SerialSettings outraVelocidade = exemplo();
        outraVelocidade.baudRate = 19200;
        // Blanks around a typed port are cut off, so " COM3 " comes back as COM3.
        QTest::newRow("porta digitada com brancos") << " COM3 " << "4800" << outraPorta;
        QTest::newRow("velocidade escolhida") << "/dev/ttyUSB7" << "19200" << outraVelocidade;
        // An empty speed and a speed of 0 are no usable rates; both bring back the 4800 that
        // setSettings() put in.
        QTest::newRow("velocidade vazia mantem") << "/dev/ttyUSB7" << "" << exemplo();
        QTest::newRow("velocidade zero mantem") << "/dev/ttyUSB7" << "0" << exemplo();
    }
    void escolhaDoOperador()
    {
        QFETCH(QString, porta);
        QFETCH(QString, velocidade);
        QFETCH(SerialSettings, esperado);
        SerialSettingsDialog d;
        d.setSettings(exemplo());
        // Only these two boxes are touched, so the other four settings must come back as they went
        // in.
        d.porta()->setCurrentText(porta);
        d.velocidade()->setCurrentText(velocidade);
        QCOMPARE(d.settings(), esperado);
    }

    void editAplicaSomenteComOk_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("aplicado");
        QTest::newRow("ok") << int(QDialog::Accepted) << true;
        QTest::newRow("cancelar") << int(QDialog::Rejected) << false;
    }
    void editAplicaSomenteComOk()
    {
        QFETCH(int, resposta);
        QFETCH(bool, aplicado);
        serial::SerialPort porta;
        porta.setSettings(exemplo());
        // The handler plays the operator in place of a dialog waiting on screen: it changes two
        // boxes and then answers OK or Cancel.
        ui::setModalHandler([&](QDialog &dialog) {
            auto *d = qobject_cast<SerialSettingsDialog *>(&dialog);
            if (d) {
                // The entry is found by the enum value it carries, not by its text or position, so
                // relabelling or reordering the list does not break the test.
                d->bitsParada()->setCurrentIndex(d->bitsParada()->findData(int(QSerialPort::OneStop)));
                d->controleFluxo()->setCurrentIndex(d->controleFluxo()->findData(int(QSerialPort::NoFlowControl)));
            }
            return resposta;
        });
        // The result tells whether the settings were applied, which must agree with what the port
        // holds below.
        QCOMPARE(SerialSettingsDialog::edit(porta), aplicado);
        ui::setModalHandler({});
        SerialSettings esperado = exemplo();
        if (aplicado) {
            esperado.stopBits = QSerialPort::OneStop;
            esperado.flowControl = QSerialPort::NoFlowControl;
        }
        // Both rows make the same changes in the dialog; after Cancel the port must still equal
        // exemplo().
        QCOMPARE(porta.settings(), esperado);
    }
};

// Widgets need a full QApplication, unlike the serial port tests, which do without one.
QTEST_MAIN(TestSerialSettingsDialog)
#include "tst_serial_settings_dialog.moc"

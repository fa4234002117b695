/*
 * Builds the serial settings form and carries values between it and a SerialSettings. The
 * constructor fills the boxes, setSettings() remembers what it was given and selects it, and
 * settings() reads the boxes back with the remembered values as fallback. The fixed-choice boxes
 * hold the enumerator as an int in their item data, so their translated labels stay out of the
 * settings; port and baud rate travel as text. edit() runs these steps around a modal dialog and
 * writes to the port only after OK.
 */
#include "SerialSettingsDialog.h"

#include "PortNames.h"
#include "SerialPort.h"
#include "platform/ui/ModalRunner.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace serial {

namespace {

template <typename T>
void selectData(QComboBox *box, T value)
{
    // The constructor stores the item data as int, so the search must use int too. A value without
    // an item leaves the selection as it is.
    const int i = box->findData(QVariant::fromValue(int(value)));
    if (i >= 0)
        box->setCurrentIndex(i);
}

template <typename T>
T currentData(const QComboBox *box, T fallback)
{
    // The data is invalid when no item is selected; the fallback then stands.
    const QVariant v = box->currentData();
    return v.isValid() ? T(v.toInt()) : fallback;
}

// Names the operator may pick: the mapped names, the ports the system reports and COM1 to COM20.
QStringList portChoices()
{
    QStringList names = portMap().keys();
    // A QHash returns its keys in no fixed order; sorting keeps the list the same each time.
    names.sort(Qt::CaseInsensitive);
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    names << detectionCandidates();
    // The first occurrence stays, so a mapped COM3 keeps its place at the top and is not listed
    // again among COM1 to COM20.
    names.removeDuplicates();
    return names;
}

} // namespace

SerialSettingsDialog::SerialSettingsDialog(QWidget *parent)
    : QDialog(parent),
      m_porta(new QComboBox(this)),
      m_velocidade(new QComboBox(this)),
      m_bitsDados(new QComboBox(this)),
      m_bitsParada(new QComboBox(this)),
      m_paridade(new QComboBox(this)),
      m_controleFluxo(new QComboBox(this))
{
    setObjectName(QStringLiteral("SerialSettingsDialog"));
    setWindowTitle(tr("Configuração da Porta Serial"));

    m_porta->setObjectName(QStringLiteral("porta"));
    m_porta->setEditable(true);
    m_porta->addItems(portChoices());

    m_velocidade->setObjectName(QStringLiteral("velocidade"));
    m_velocidade->setEditable(true);
    // The validator limits typing only: an empty field is still possible and text set by code is
    // not checked, hence the second test in settings(). The box owns the validator.
    m_velocidade->setValidator(new QIntValidator(1, 4000000, m_velocidade));
    for (int rate : {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200})
        m_velocidade->addItem(QString::number(rate));

    m_bitsDados->setObjectName(QStringLiteral("bitsDados"));
    for (QSerialPort::DataBits b : {QSerialPort::Data5, QSerialPort::Data6, QSerialPort::Data7, QSerialPort::Data8})
        m_bitsDados->addItem(QString::number(int(b)), int(b));

    m_bitsParada->setObjectName(QStringLiteral("bitsParada"));
    // Selection goes by data, not by position: Qt numbers one and a half stop bits 3 and two stop
    // bits 2, so the values do not follow the list order.
    for (QSerialPort::StopBits b : {QSerialPort::OneStop, QSerialPort::OneAndHalfStop, QSerialPort::TwoStop})
        m_bitsParada->addItem(stopBitsText(b), int(b));

    m_paridade->setObjectName(QStringLiteral("paridade"));
    const std::pair<QSerialPort::Parity, QString> paridades[] = {
        {QSerialPort::NoParity, tr("Nenhuma")}, {QSerialPort::OddParity, tr("Ímpar")},
        {QSerialPort::EvenParity, tr("Par")},   {QSerialPort::MarkParity, tr("Marca")},
        {QSerialPort::SpaceParity, tr("Espaço")},
    };
    for (const auto &[p, texto] : paridades)
        m_paridade->addItem(texto, int(p));

    m_controleFluxo->setObjectName(QStringLiteral("controleFluxo"));
    const std::pair<QSerialPort::FlowControl, QString> fluxos[] = {
        {QSerialPort::NoFlowControl, tr("Nenhum")},
        {QSerialPort::HardwareControl, tr("Hardware (RTS/CTS)")},
        {QSerialPort::SoftwareControl, tr("Software (XON/XOFF)")},
    };
    for (const auto &[f, texto] : fluxos)
        m_controleFluxo->addItem(texto, int(f));

    auto *form = new QFormLayout;
    form->addRow(tr("Porta:"), m_porta);
    form->addRow(tr("Velocidade (bps):"), m_velocidade);
    form->addRow(tr("Bits de dados:"), m_bitsDados);
    form->addRow(tr("Bits de parada:"), m_bitsParada);
    form->addRow(tr("Paridade:"), m_paridade);
    form->addRow(tr("Controle de fluxo:"), m_controleFluxo);

    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Installing the layout on the dialog also gives the form, created without a parent, its
    // owner.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(botoes);
}

void SerialSettingsDialog::setSettings(const SerialSettings &s)
{
    m_original = s;
    // MatchFixedString ignores letter case, so a stored "com3" counts as the listed "COM3". A name
    // not listed, such as a device path, is added at the top.
    if (m_porta->findText(s.port, Qt::MatchFixedString) < 0 && !s.port.isEmpty())
        m_porta->insertItem(0, s.port);
    // The box is editable, so this sets the text itself and keeps the spelling as stored.
    m_porta->setCurrentText(s.port);
    m_velocidade->setCurrentText(QString::number(s.baudRate));
    selectData(m_bitsDados, s.dataBits);
    selectData(m_bitsParada, s.stopBits);
    selectData(m_paridade, s.parity);
    selectData(m_controleFluxo, s.flowControl);
}

SerialSettings SerialSettingsDialog::settings() const
{
    // Starting from the remembered settings lets each field that gives no usable value keep its
    // old one.
    SerialSettings s = m_original;
    s.port = m_porta->currentText().trimmed();
    bool ok = false;
    const int rate = m_velocidade->currentText().trimmed().toInt(&ok);
    if (ok && rate > 0)
        s.baudRate = rate;
    s.dataBits = currentData(m_bitsDados, s.dataBits);
    s.stopBits = currentData(m_bitsParada, s.stopBits);
    s.parity = currentData(m_paridade, s.parity);
    s.flowControl = currentData(m_controleFluxo, s.flowControl);
    return s;
}

bool SerialSettingsDialog::edit(SerialPort &port, QWidget *parent)
{
    SerialSettingsDialog dialog(parent);
    dialog.setSettings(port.settings());
    if (ui::runModal(dialog) != QDialog::Accepted)
        return false;
    // If the port is open, this applies the new line settings to it at once; a changed port name
    // waits for the next open().
    port.setSettings(dialog.settings());
    return true;
}

} // namespace serial

#pragma once
// The settings of one serial link and their INI form. The file is written and read only here, so
// its section and keys are ours; unknown or missing keys leave a setting as it was.
#include <QSerialPort>
#include <QString>

namespace serial {

struct SerialSettings {
    QString port; // as stored: "COM3", "ttyUSB0" or a device path (see PortNames.h)
    qint32 baudRate = 9600;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;

    bool operator==(const SerialSettings &) const = default;
};

// Writes the settings to `filePath` (INI), creating its folder when missing; false when the file
// could not be written.
bool storeSettings(const SerialSettings &settings, const QString &filePath);

// Reads the settings from `filePath` into `settings`; false (and `settings` untouched) when the
// file does not exist or cannot be read. A key with a value we do not know keeps that setting.
bool loadSettings(SerialSettings &settings, const QString &filePath);

// "1", "1.5", "2"; "None", "Even", "Odd", "Mark", "Space"; "None", "Hardware", "Software".
QString stopBitsText(QSerialPort::StopBits v);
QString parityText(QSerialPort::Parity v);
QString flowControlText(QSerialPort::FlowControl v);

} // namespace serial

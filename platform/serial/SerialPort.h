#pragma once
// The serial-port component: holds its settings while closed, applies them when it opens, hands
// every received chunk on as an event and stores or loads its settings as INI.
#include "SerialSettings.h"

#include <QObject>
#include <QSerialPort>

namespace serial {

class SerialPort : public QObject {
    Q_OBJECT
public:
    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    const SerialSettings &settings() const { return m_settings; }
    void setSettings(const SerialSettings &s);

    // The port name takes effect at the next open; the line settings at once when open.
    QString port() const { return m_settings.port; }
    void setPort(const QString &name) { m_settings.port = name; }
    qint32 baudRate() const { return m_settings.baudRate; }
    void setBaudRate(qint32 v);
    QSerialPort::DataBits dataBits() const { return m_settings.dataBits; }
    void setDataBits(QSerialPort::DataBits v);
    QSerialPort::StopBits stopBits() const { return m_settings.stopBits; }
    void setStopBits(QSerialPort::StopBits v);
    QSerialPort::Parity parity() const { return m_settings.parity; }
    void setParity(QSerialPort::Parity v);
    QSerialPort::FlowControl flowControl() const { return m_settings.flowControl; }
    void setFlowControl(QSerialPort::FlowControl v);

    // Opens the device of port() (see PortNames.h) with the settings; false with errorString()
    // when the device is missing, busy or refuses a setting.
    bool open();
    void close();
    bool connected() const { return m_port.isOpen(); }
    // Discards what the driver holds in both directions and tells the packet splitters.
    void clearBuffers();
    // Drops what was received and not yet handed on without cutting the packet still arriving:
    // the bytes the driver holds go to the packet splitters as backlog (complete packets dropped,
    // the unfinished one kept); the output buffer is cleared.
    void discardBacklog();
    QString errorString() const { return m_error; }
    QString openDevice() const { return m_port.isOpen() ? m_device : QString(); }

    // Reads straight from the port: up to `attempts` times waits up to `intervalMs` and reads at
    // most `maxSize` bytes, stopping at the first read that returns something. Nothing is handed on
    // as an event meanwhile. Empty when closed or silent.
    QByteArray listen(int attempts, int intervalMs, qint64 maxSize);

    // Settings as INI in `folder` (created when missing) under `fileName`.
    bool storeSettings(const QString &folder, const QString &fileName) const;
    bool loadSettings(const QString &folder, const QString &fileName);

signals:
    void dataReceived(const QByteArray &chunk);
    // Buffers cleared or the port just opened: what came before is gone.
    void buffersCleared();
    // The backlog was dropped (discardBacklog); `held` is what the driver still held.
    void backlogDiscarded(const QByteArray &held);
    // The device went away or stopped reading while open; the port is closed by then. Never
    // emitted for a close() of our own.
    void linkLost();

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    bool applyLineSettings();

    SerialSettings m_settings;
    QSerialPort m_port;
    QString m_error;
    QString m_device; // path of the device last opened
    bool m_listening = false;
    quint64 m_session = 0; // counts opens, so a late close meant for an earlier one is dropped
};

} // namespace serial

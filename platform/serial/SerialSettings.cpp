/*
 * Writes the settings of a serial link to one INI section and reads them back. Stop bits, parity
 * and flow control go through word tables used in both directions, textOf() for writing and
 * valueOf() for reading, so a new enumerator needs a row in its table. Loading fills a copy key by
 * key and assigns it at the end, so an early failure leaves the caller's settings alone.
 */
#include "SerialSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <optional>

namespace serial {

namespace {

const QString section = QStringLiteral("SerialPort");

template <typename E>
struct Word {
    E value;
    const char *text;
};

// The words in these three tables are the file format: after a changed word, files already stored
// no longer match and loading keeps the setting it had.
const Word<QSerialPort::StopBits> stopWords[] = {
    {QSerialPort::OneStop, "1"}, {QSerialPort::OneAndHalfStop, "1.5"}, {QSerialPort::TwoStop, "2"}};
const Word<QSerialPort::Parity> parityWords[] = {
    {QSerialPort::NoParity, "None"}, {QSerialPort::EvenParity, "Even"}, {QSerialPort::OddParity, "Odd"},
    {QSerialPort::MarkParity, "Mark"}, {QSerialPort::SpaceParity, "Space"}};
const Word<QSerialPort::FlowControl> flowWords[] = {
    {QSerialPort::NoFlowControl, "None"}, {QSerialPort::HardwareControl, "Hardware"},
    {QSerialPort::SoftwareControl, "Software"}};

// A value without a row gives an empty text. N is deduced from the array, so a new row needs no
// count.
template <typename E, size_t N>
QString textOf(const Word<E> (&words)[N], E v)
{
    for (const auto &w : words)
        if (w.value == v)
            return QString::fromLatin1(w.text);
    return {};
}

template <typename E, size_t N>
std::optional<E> valueOf(const Word<E> (&words)[N], const QString &text)
{
    // Spaces around the word and its letter case do not matter: " even " still gives EvenParity.
    const QString t = text.trimmed();
    for (const auto &w : words)
        if (t.compare(QLatin1String(w.text), Qt::CaseInsensitive) == 0)
            return w.value;
    return std::nullopt;
}

std::optional<qint32> positiveNumber(const QVariant &v)
{
    bool ok = false;
    // A missing key arrives as an invalid QVariant, whose text is empty and fails to convert, so
    // callers need no contains() check.
    const qint32 n = v.toString().trimmed().toInt(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    return n;
}

} // namespace

QString stopBitsText(QSerialPort::StopBits v) { return textOf(stopWords, v); }
QString parityText(QSerialPort::Parity v) { return textOf(parityWords, v); }
QString flowControlText(QSerialPort::FlowControl v) { return textOf(flowWords, v); }

bool storeSettings(const SerialSettings &s, const QString &filePath)
{
    const QFileInfo info(filePath);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSettings ini(filePath, QSettings::IniFormat);
    ini.beginGroup(section);
    ini.setValue(QStringLiteral("Port"), s.port);
    ini.setValue(QStringLiteral("BaudRate"), s.baudRate);
    ini.setValue(QStringLiteral("DataBits"), int(s.dataBits));
    ini.setValue(QStringLiteral("StopBits"), stopBitsText(s.stopBits));
    ini.setValue(QStringLiteral("Parity"), parityText(s.parity));
    ini.setValue(QStringLiteral("FlowControl"), flowControlText(s.flowControl));
    ini.endGroup();
    // Forces the write now, so that status() reports its outcome; otherwise it could happen in the
    // destructor, after the result was returned.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool loadSettings(SerialSettings &s, const QString &filePath)
{
    const QFileInfo info(filePath);
    // QSettings takes a missing file for an empty one without an error, so this has to be tested
    // first.
    if (!info.isFile() || !info.isReadable())
        return false;
    QSettings ini(filePath, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return false;
    SerialSettings r = s;
    ini.beginGroup(section);
    // Any text is accepted as a port, even an empty one, so only the presence of the key decides.
    if (ini.contains(QStringLiteral("Port")))
        r.port = ini.value(QStringLiteral("Port")).toString();
    if (auto n = positiveNumber(ini.value(QStringLiteral("BaudRate"))))
        r.baudRate = *n;
    // The range is that of Data5 to Data8, so the cast yields a real enumerator; 9 is ignored.
    if (auto n = positiveNumber(ini.value(QStringLiteral("DataBits"))); n && *n >= 5 && *n <= 8)
        r.dataBits = QSerialPort::DataBits(*n);
    if (auto v = valueOf(stopWords, ini.value(QStringLiteral("StopBits")).toString()))
        r.stopBits = *v;
    if (auto v = valueOf(parityWords, ini.value(QStringLiteral("Parity")).toString()))
        r.parity = *v;
    if (auto v = valueOf(flowWords, ini.value(QStringLiteral("FlowControl")).toString()))
        r.flowControl = *v;
    ini.endGroup();
    s = r;
    return true;
}

} // namespace serial

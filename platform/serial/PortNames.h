#pragma once
// Serial port names as the workstation settings store them, and the devices they stand for here.
//
// Rule, first that applies (names compared without regard to letter case):
//  1. A name in the port map is the device the map gives. The map comes from setPortMap() or,
//     when none was set, from the environment variable BALANCA_SERIAL_PORTS, entries separated by
//     ';' or ',': "COM3=/dev/ttyUSB0;COM4=/dev/ttyACM0". USB adapters (/dev/ttyUSBn, /dev/ttyACMn)
//     have no COM number of their own, so a workstation that stores "COM3" for one maps it here.
//  2. "COMn" (n from 1) is /dev/ttyS(n-1): COM1 is /dev/ttyS0.
//  3. A name holding a '/' is a device path, used as it is.
//  4. Any other name is a device under /dev: "ttyUSB0" is /dev/ttyUSB0.
// The scale parameters upper-case stored names, so a path or device name that does not exist as
// written is matched against the file system without regard to letter case ("/DEV/TTYUSB0" finds
// /dev/ttyUSB0, "/DEV/PTS/3" finds /dev/pts/3); an ambiguous match keeps the name as written.
#include <QHash>
#include <QString>
#include <QStringList>

namespace serial {

QString devicePath(const QString &name);

// Replaces the map taken from the environment; an empty map goes back to the environment.
void setPortMap(const QHash<QString, QString> &map);
QHash<QString, QString> portMap();

// The names the detection sweep probes, in order: COM1 to COM20.
QStringList detectionCandidates();

// Whether the device of `name` exists and no one holds it (opened for reading and writing, then
// closed again at once).
bool portAvailable(const QString &name);

} // namespace serial

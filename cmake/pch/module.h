// Precompiled for the module's sources: the Qt headers nearly every unit includes.
#include <QtCore/QtCore>
#include <QtGui/QtGui>
#include <QtWidgets/QtWidgets>
#include <QtSql/QtSql>
#include <QtNetwork/QTcpSocket>
#include <QtSerialPort/QSerialPort>

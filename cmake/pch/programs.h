// Precompiled for the test and benchmark programs: the module's common Qt headers plus QtTest,
// which alone used to cost each test program over a minute of compiling.
#include "module.h"
#include <QSignalSpy>
#include <QtTest/QtTest>

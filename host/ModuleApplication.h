#pragma once
// The module's application object: owns every module-wide object, created when the library is
// loaded and taken down by LibExit and at unload.
#include <QDateTime>
#include <QObject>

class TDataModule_Library;

class TModuleApplication : public QObject {
    Q_OBJECT
public:
    TModuleApplication();
    ~TModuleApplication() override;
};

// Created on first use (at load when the host already has its application object).
TModuleApplication &ModuleApplication();
bool ModuleApplicationExists();
// Frees the application object and everything it still owns.
void DestroyModuleApplication();

// True when the two clocks differ by more than three hours (exactly three passes).
bool RelogiosDivergentes(const QDateTime &servidor, const QDateTime &local);

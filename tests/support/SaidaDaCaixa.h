#pragma once
// How an operator leaves a box or saves, step by step, for the tests that count the messages a
// refused text gives; and the way the module routes a control's refusal (to the error dialog).
#include "platform/ui/HandlerGuard.h"
#include "platform/widgets/ErrorReport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>
#include <exception>

namespace testsupport {

// Steps separated by blanks: "tab", "enter", "clique" (a click on `outra`), "grava" (a click on
// `grava`); the reports the controls queued are delivered after each step.
inline void saiDaCaixa(const QString &passos, QWidget *outra, QAbstractButton *grava)
{
    for (const QString &passo : passos.split(u' ', Qt::SkipEmptyParts)) {
        if (passo == QLatin1String("tab"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else if (passo == QLatin1String("enter"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (passo == QLatin1String("clique"))
            QTest::mouseClick(outra, Qt::LeftButton);
        else
            QTest::mouseClick(grava, Qt::LeftButton);
        QApplication::processEvents();
    }
}

// While it lives, a control's refusal reaches the exception handler, as in the module.
struct RecusasNoDialogo {
    RecusasNoDialogo()
    {
        widgets::setErrorHandler([](QWidget *, std::exception_ptr e) { ui::guarded([&] { std::rethrow_exception(e); }); });
    }
    ~RecusasNoDialogo() { widgets::setErrorHandler({}); }
    RecusasNoDialogo(const RecusasNoDialogo &) = delete;
    RecusasNoDialogo &operator=(const RecusasNoDialogo &) = delete;
};

} // namespace testsupport

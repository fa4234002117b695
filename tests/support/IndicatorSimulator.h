#pragma once
// The indicator simulator (tools/indicator-sim) as a process of a test; stopped when the test
// leaves. Tests that use it get INDICATOR_SIM_PATH from balanca_use_indicator_sim().
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

class IndicatorSimulator {
public:
    explicit IndicatorSimulator(const QStringList &args)
    {
        m_process.setProgram(QStringLiteral(INDICATOR_SIM_PATH));
        m_process.setArguments(args);
        m_process.start();
    }
    ~IndicatorSimulator()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    IndicatorSimulator(const IndicatorSimulator &) = delete;
    IndicatorSimulator &operator=(const IndicatorSimulator &) = delete;

    // The first line it prints: the TCP port it listens on or the device to open.
    QString announced()
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
        }
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace testsupport

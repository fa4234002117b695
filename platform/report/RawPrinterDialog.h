#pragma once
// The dot-matrix printer's dialog: the CUPS queues of this machine, or a network printer's raw
// port ("socket://host:9100"), or a file path when there is no printer. The choice is remembered
// for the workstation.
#include <QDialog>

class QComboBox;
class QLabel;

namespace report {

class RawPrinterDialog : public QDialog {
    Q_OBJECT
public:
    explicit RawPrinterDialog(QWidget *parent = nullptr);

    QComboBox *destino;
    QString destination() const;
    void setDestination(const QString &d);

    // The destination used last on this workstation; else BALANCA_TICKET_PRINTER; else the first
    // CUPS queue; else empty.
    static QString remembered();
    static void remember(const QString &destination);

private:
    QLabel *m_help;
};

} // namespace report

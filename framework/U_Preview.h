#pragma once
// The report preview window: the pages at page width, page navigation with a page-number box, a
// zoom list, printing on a chosen printer, and a status line.
#include <QDialog>

class QComboBox;
class QLabel;
class QMenu;
class QPrintPreviewWidget;
class QKeyEvent;
class QPrinter;
class QScrollBar;
class QToolButton;
class TNumEdit;
namespace report {
class Report;
}

class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget *parent = nullptr);
    ~TF_Preview() override;

    QPrintPreviewWidget *ppViewer1;
    QToolButton *B_Sair;
    QToolButton *B_Imprime;
    QToolButton *SpeedButton3;
    QToolButton *SpeedButton4;
    QToolButton *SpeedButton5;
    QToolButton *SpeedButton6;
    TNumEdit *NumEdit1;
    QComboBox *AdrockComboBox1;
    QLabel *L_Status;
    QMenu *PopupMenu1;
    QAction *Imprime1;
    QAction *Irparapgina1;
    QAction *Zoom1;
    QAction *Sair1;
    // The pages were generated into the viewer during this showing.
    bool Executed = false;

    // Attaches the report to the viewer and shows the window modally.
    int Execute(report::Report &Report);
    report::Report *report() const { return m_report; }

    // Handlers
    virtual void FormShow();
    virtual void AdrockComboBox1Change();
    virtual void NumEdit1Enter();
    virtual void NumEdit1Exit();
    // True when the key was handled (the page box's own rules).
    virtual bool NumEdit1KeyDown(QKeyEvent *event);
    virtual void B_ImprimeClick();
    void ppViewer1PageChange();
    void ppViewer1StatusChange();

    // Prints the report on this printer, as the Print button does after its dialog.
    void imprimeEm(QPrinter &printer);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void geraPaginas();
    void vaiPara(int page);
    int topoDaPagina(int page) const;
    QScrollBar *barraVertical() const;

    report::Report *m_report = nullptr;
    QPrinter *m_printer;
    bool m_entered = false;
};

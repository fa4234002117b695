/*
 * Shows a report in a modal window with page navigation, zoom and printing. Execute stores the
 * report and asks the viewer for pages, and the viewer calls back with a printer on which the
 * report draws itself. Page changes by button, menu or number box go through one routine that
 * scrolls the viewer, and the viewer's scrolling in turn refreshes the number box and the status
 * line. The number box doubles as the keyboard focus for scrolling: an event filter takes the
 * movement keys before the box sees them.
 */
#include "U_Preview.h"

#include "NumEdit.h"
#include "platform/report/Report.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ModalRunner.h"

#include <QComboBox>
#include <QEvent>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPageSize>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// Creates the widgets first, then the connections, and sets the texts last, because retranslateUi
// touches nearly everything built here.
TF_Preview::TF_Preview(QWidget *parent)
    : QDialog(parent)
    , m_printer(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    layout->addLayout(barra);

    auto botao = [this](const char *name, QStyle::StandardPixmap glyph) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(glyph));
        b->setAutoRaise(true);
        return b;
    };
    B_Sair = botao("B_Sair", QStyle::SP_DialogCloseButton);
    B_Sair->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_Imprime = botao("B_Imprime", QStyle::SP_DialogSaveButton);
    B_Imprime->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barra->addWidget(B_Sair);
    barra->addWidget(B_Imprime);

    auto *paginacao = new QGroupBox(this);
    paginacao->setObjectName(QStringLiteral("GroupPaginacao"));
    auto *pl = new QHBoxLayout(paginacao);
    SpeedButton3 = botao("SpeedButton3", QStyle::SP_MediaSkipBackward);
    SpeedButton4 = botao("SpeedButton4", QStyle::SP_MediaSeekBackward);
    NumEdit1 = new TNumEdit(paginacao);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setAlignment(Qt::AlignCenter);
    // With no decimals the box refuses the separator, so just whole page numbers can be typed.
    NumEdit1->setDecimals(0);
    NumEdit1->setValue(1);
    NumEdit1->setMaximumWidth(70);
    SpeedButton5 = botao("SpeedButton5", QStyle::SP_MediaSeekForward);
    SpeedButton6 = botao("SpeedButton6", QStyle::SP_MediaSkipForward);
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton3, SpeedButton4, NumEdit1, SpeedButton5, SpeedButton6})
        pl->addWidget(w);
    barra->addWidget(paginacao);

    auto *zoom = new QGroupBox(this);
    zoom->setObjectName(QStringLiteral("GroupZoom"));
    auto *zl = new QHBoxLayout(zoom);
    AdrockComboBox1 = new QComboBox(zoom);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    zl->addWidget(AdrockComboBox1);
    barra->addWidget(zoom);
    barra->addStretch();

    // The viewer uses the printer without owning it, hence the explicit order in the destructor.
    ppViewer1 = new QPrintPreviewWidget(m_printer, this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->fitToWidth();
    layout->addWidget(ppViewer1, 1);
    L_Status = new QLabel(QStringLiteral("..."), this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    layout->addWidget(L_Status);

    PopupMenu1 = new QMenu(this);
    // The action is added to the window as well as to the menu, so its shortcut works while the
    // menu is closed.
    auto item = [this](const char *name, const QKeySequence &key) {
        QAction *a = PopupMenu1->addAction(QString());
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    Imprime1 = item("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = item("Irparapgina1", QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = item("Zoom1", QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = item("Sair1", QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) { PopupMenu1->popup(mapToGlobal(p)); });

    // Wraps a handler so that an exception is dealt with by ui::guarded instead of escaping into
    // Qt's event loop, which does not support that.
    auto guard = [](auto fn) { return [fn] { ui::guarded(fn); }; };
    connect(B_Sair, &QToolButton::clicked, this, &QDialog::reject);
    connect(Sair1, &QAction::triggered, this, &QDialog::reject);
    connect(B_Imprime, &QToolButton::clicked, this, guard([this] { B_ImprimeClick(); }));
    connect(Imprime1, &QAction::triggered, this, guard([this] { B_ImprimeClick(); }));
    // Going to a page is done in the number box, so the menu item just moves the focus there.
    connect(Irparapgina1, &QAction::triggered, this, [this] { NumEdit1->setFocus(); });
    connect(Zoom1, &QAction::triggered, this, [this] { AdrockComboBox1->setFocus(); });
    // The four buttons need no enabling or disabling at the ends, since vaiPara ignores page
    // numbers outside the report.
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { vaiPara(1); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { vaiPara(ppViewer1->currentPage() - 1); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { vaiPara(ppViewer1->currentPage() + 1); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { vaiPara(ppViewer1->pageCount()); });
    // activated fires for a choice by the operator, not for setCurrentIndex, so refilling or
    // resetting the box does not change the zoom.
    connect(AdrockComboBox1, &QComboBox::activated, this, guard([this] { AdrockComboBox1Change(); }));
    connect(ppViewer1, &QPrintPreviewWidget::previewChanged, this, [this] { ppViewer1PageChange(); ppViewer1StatusChange(); });
    // The viewer asks for its pages here. Before Execute has stored a report there is nothing to
    // draw.
    connect(ppViewer1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        if (m_report)
            ui::guarded([this, printer] { m_report->print(*printer); });
    });
    // The viewer has no page-change signal of its own: its scrolling tells.
    if (QScrollBar *v = barraVertical())
        connect(v, &QScrollBar::valueChanged, this, [this] { ppViewer1PageChange(); ppViewer1StatusChange(); });
    NumEdit1->OnExit = [this](TNumEdit &) { NumEdit1Exit(); };
    // As a filter the dialog gets the box's events before TNumEdit's own handlers.
    NumEdit1->installEventFilter(this);

    retranslateUi();
}

// The viewer goes before the printer it refers to. Left to Qt's parent ownership, it would be
// deleted after the printer.
TF_Preview::~TF_Preview()
{
    delete ppViewer1;
    delete m_printer;
}

// Also runs when the language changes while the window is open, so it must keep the operator's
// state and not only set texts.
void TF_Preview::retranslateUi()
{
    setWindowTitle(tr("Visualização"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    SpeedButton3->setToolTip(tr("Primeira página"));
    SpeedButton4->setToolTip(tr("Página anterior"));
    SpeedButton5->setToolTip(tr("Próxima página"));
    SpeedButton6->setToolTip(tr("Última página"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    findChild<QGroupBox *>(QStringLiteral("GroupPaginacao"))->setTitle(tr("Paginação"));
    findChild<QGroupBox *>(QStringLiteral("GroupZoom"))->setTitle(tr("Zoom"));
    // Clearing the list loses the selected entry, so its index is saved and put back. On the first
    // call it is -1, which becomes 0.
    const int atual = AdrockComboBox1->currentIndex();
    AdrockComboBox1->clear();
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"), QStringLiteral("10%"),
                               QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    AdrockComboBox1->setCurrentIndex(std::max(0, atual));
    Imprime1->setText(tr("Imprime"));
    Irparapgina1->setText(tr("Ir para página ..."));
    Zoom1->setText(tr("Zoom"));
    Sair1->setText(tr("Sair"));
}

void TF_Preview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// Keeps a pointer to the report, which must therefore outlive the modal run. The result is that of
// the dialog.
int TF_Preview::Execute(report::Report &Report)
{
    // Must be set before updatePreview(), which makes the viewer request its pages at once.
    m_report = &Report;
    // Full page with zero margins puts the origin at the corner of the paper, so the report's own
    // layout decides the margins.
    m_printer->setFullPage(true);
    m_printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), Report.orientation, QMarginsF(0, 0, 0, 0)));
    ppViewer1->updatePreview();
    setWindowState(windowState() | Qt::WindowMaximized);
    return ui::runModal(*this);
}

void TF_Preview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui::guarded([this] { FormShow(); });
}

void TF_Preview::FormShow()
{
    // Lets the pages be generated afresh when the number box next gets the focus.
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0);
}

// Refreshes the preview once per showing of the window, on the first entry into the number box.
void TF_Preview::geraPaginas()
{
    if (Executed)
        return;
    // Set before the update, so a call arriving during it returns at once.
    Executed = true;
    ppViewer1->updatePreview();
}

// The first three entries are handled by position and the rest by their text, so a new percentage
// can be added after them without a change here.
void TF_Preview::AdrockComboBox1Change()
{
    switch (AdrockComboBox1->currentIndex()) {
    case 0: ppViewer1->fitToWidth(); break;
    case 1: ppViewer1->fitInView(); break;
    case 2: ppViewer1->setZoomMode(QPrintPreviewWidget::CustomZoom); ppViewer1->setZoomFactor(1.0); break;
    default: {
        // Drops the '%' and converts: "75%" gives 75 and a zoom factor of 0.75.
        const double percent = AdrockComboBox1->currentText().chopped(1).toDouble();
        ppViewer1->setZoomMode(QPrintPreviewWidget::CustomZoom);
        ppViewer1->setZoomFactor(percent / 100.0);
        break;
    }
    }
    // Hands the keyboard back to the box whose keys scroll the page.
    NumEdit1->setFocus();
}

void TF_Preview::NumEdit1Enter()
{
    geraPaginas();
}

void TF_Preview::NumEdit1Exit()
{
    vaiPara(int(NumEdit1->Value()));
}

// Every route to a page ends here. A number outside the report moves nothing, but the refresh at
// the end still runs, so typing 99 in a report of 5 pages brings the current page back into the
// box.
void TF_Preview::vaiPara(int page)
{
    // Pages outside the report are the viewer's to refuse; the page's top is shown also when
    // the viewer already counts it as the current page.
    if (page >= 1 && page <= ppViewer1->pageCount()) {
        // With the whole page fitted in the window the page is selected directly; in the other
        // modes the scroll bar is set to the page's top.
        if (QScrollBar *v = barraVertical(); v && ppViewer1->zoomMode() != QPrintPreviewWidget::FitInView)
            v->setValue(topoDaPagina(page));
        else
            ppViewer1->setCurrentPage(page);
    }
    ppViewer1PageChange();
    ppViewer1StatusChange();
}

// Finds the scroll position of a page by making the viewer go there, reading the bar and putting
// the old position back. Although const, it moves the viewer for a moment, and the scroll bar's
// signals run their handlers meanwhile. The page must exist in the report.
int TF_Preview::topoDaPagina(int page) const
{
    QScrollBar *v = barraVertical();
    // The detour below needs a second page, so a shorter report answers with the start of the
    // range.
    if (!v || ppViewer1->pageCount() <= 1)
        return v ? v->minimum() : 0;
    // The viewer scrolls only when the page changes: go through another page first.
    const int keep = v->value();
    // Any page but the wanted one will do: 2 when asking for page 1, otherwise 1.
    ppViewer1->setCurrentPage(page == 1 ? 2 : 1);
    ppViewer1->setCurrentPage(page);
    const int top = v->value();
    v->setValue(keep);
    return top;
}

// The viewer offers no access to its scroll bar, so it is reached through the graphics view
// inside. Callers must expect null.
QScrollBar *TF_Preview::barraVertical() const
{
    auto *view = ppViewer1->findChild<QGraphicsView *>();
    return view ? view->verticalScrollBar() : nullptr;
}

// Returns true for keys used up here. Digits and other editing keys return false and go on to the
// number box.
bool TF_Preview::NumEdit1KeyDown(QKeyEvent *event)
{
    QScrollBar *v = barraVertical();
    auto *view = ppViewer1->findChild<QGraphicsView *>();
    QScrollBar *h = view ? view->horizontalScrollBar() : nullptr;
    if (!v || !h)
        return false;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int page = ppViewer1->currentPage();
    // Top of a page in the viewer's scroll range: where the viewer puts it when asked to show it.
    auto topOf = [&](int p) { return topoDaPagina(p); };
    // The bottom of a page is the next page's top less one visible height, but not above its own
    // top. With tops at 0 and 1000, a visible height of 400 gives 600, while one of 1200 gives 0.
    // The last page ends where the scroll range ends.
    auto bottomOf = [&](int p) {
        return p >= ppViewer1->pageCount() ? v->maximum() : std::max(topOf(p), topOf(p + 1) - v->pageStep());
    };
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        vaiPara(int(NumEdit1->Value()));
        return true;
    case Qt::Key_PageUp:
        if (v->value() <= topOf(page)) {
            // At the top: the previous page, scrolled to its bottom (the first page stays).
            v->setValue(bottomOf(std::max(1, page - 1)));
        } else {
            // Moves ten steps but stops at the page's top, so the next press is the one that
            // changes page.
            v->setValue(std::max(topOf(page), v->value() - 10 * v->singleStep()));
        }
        return true;
    case Qt::Key_PageDown:
        if (v->value() >= bottomOf(page)) {
            // At the bottom: the next page at its top (the last page goes back to its top).
            v->setValue(topOf(std::min(ppViewer1->pageCount(), page + 1)));
        } else {
            // Likewise stops at the page's bottom before moving on.
            v->setValue(std::min(bottomOf(page), v->value() + 10 * v->singleStep()));
        }
        return true;
    case Qt::Key_Home:
        // Ctrl goes to the first page; alone, the key stays within the current one. End works the
        // same way towards the last page.
        ctrl ? vaiPara(1) : v->setValue(topOf(page));
        return true;
    case Qt::Key_End:
        ctrl ? vaiPara(ppViewer1->pageCount()) : v->setValue(bottomOf(page));
        return true;
    case Qt::Key_Up: v->setValue(v->value() - v->singleStep()); return true;
    case Qt::Key_Down: v->setValue(v->value() + v->singleStep()); return true;
    case Qt::Key_Left: h->setValue(h->value() - h->singleStep()); return true;
    case Qt::Key_Right: h->setValue(h->value() + h->singleStep()); return true;
    default:
        return false;
    }
}

// Focus events are passed on after the pages are generated, since the box needs them too. A key
// press is withheld just when it was handled.
bool TF_Preview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NumEdit1) {
        if (event->type() == QEvent::FocusIn)
            ui::guarded([this] { NumEdit1Enter(); });
        else if (event->type() == QEvent::KeyPress) {
            // Stays false if the handler throws, and the key then reaches the box as usual.
            bool handled = false;
            ui::guarded([&] { handled = NumEdit1KeyDown(static_cast<QKeyEvent *>(event)); });
            if (handled)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Preview::ppViewer1PageChange()
{
    // Not while the operator is typing a number into the box.
    if (!NumEdit1->hasFocus() || int(NumEdit1->Value()) != ppViewer1->currentPage())
        NumEdit1->setValue(ppViewer1->currentPage());
}

void TF_Preview::ppViewer1StatusChange()
{
    // Until a report is set the label keeps its initial dots.
    if (m_report)
        L_Status->setText(tr("Página %1 de %2").arg(ppViewer1->currentPage()).arg(ppViewer1->pageCount()));
}

void TF_Preview::imprimeEm(QPrinter &printer)
{
    if (m_report)
        m_report->print(printer);
}

void TF_Preview::B_ImprimeClick()
{
    // A printer of its own, so the choices made in the dialog do not alter the one behind the
    // preview.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // Cancelling the dialog returns without printing.
    if (ui::runModal(dialog) != QDialog::Accepted)
        return;
    imprimeEm(printer);
}

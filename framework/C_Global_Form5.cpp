/*
 * Builds the common dialog frame (tool strip, separator, client area) and turns Qt's events into
 * overridable form handlers. Showing runs FormCreate until it has succeeded once and then OnShow;
 * activation runs FormActivate; every way of closing passes through FormClose, which can refuse.
 * Handlers run inside guard, so a failure does not escape into Qt's event loop. Keys are offered
 * to the focused control's own popup menu first, then to FormKeyPress when key preview is on, and
 * only then to the control.
 */
#include "C_Global_Form5.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/BandedTableView.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

// The popup menus of single controls, and the filter that gives their shortcuts to the control.
// A child of the form: it goes with the form, and the controls' goodbyes never reach a dead form.
// The filter works on its own data only: a control still sends events while the form's
// destructor runs (the form is then no longer a TF_Global_Form5), so it never calls the form.
class ControlMenus : public QObject {
public:
    explicit ControlMenus(QObject *parent) : QObject(parent) {}

    // Guarded pointers: a menu destroyed before its control reads as null and counts as no menu.
    QHash<const QObject *, QPointer<QMenu>> menus;

    // The enabled action of the control's menu whose shortcut is the pressed key.
    QAction *action(const QObject *control, const QKeyEvent *event) const
    {
        const QMenu *menu = menus.value(control);
        if (!menu)
            return nullptr;
        // Keypad Enter is treated as Return and the keypad modifier is dropped, so Ctrl with
        // keypad Enter matches a Ctrl+Return shortcut.
        int key = event->key();
        if (key == Qt::Key_Enter)
            key = Qt::Key_Return;
        const QKeySequence pressed(QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(key)));
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == pressed)
                return a;
        return nullptr;
    }

    // A key arrives in two steps. Accepting ShortcutOverride makes Qt deliver it as an ordinary
    // KeyPress instead of firing a form shortcut; that KeyPress then triggers the action and is
    // consumed, so the control does not see it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        QAction *a = action(watched, static_cast<QKeyEvent *>(event));
        if (!a)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // the key comes to the control, not to the form's shortcuts
            return true;
        }
        a->trigger();
        return true;
    }
};

namespace {

void paintWhite(QWidget *w)
{
    // A plain child widget does not paint its palette's window colour unless it fills its own
    // background.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
}

// The cast relies on the constructor giving ToolBar1 a QHBoxLayout.
QHBoxLayout *toolLayout(QWidget *toolBar)
{
    return static_cast<QHBoxLayout *>(toolBar->layout());
}

} // namespace

TF_Global_Form5::TF_Global_Form5(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    // A replaceable handler that showEvent calls; until a screen sets another one it leads to
    // FormShow.
    OnShow = [this] { FormShow(); };

    auto *form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);

    Panel_ToolBar = new QWidget(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    paintWhite(Panel_ToolBar);
    auto *strip = new QVBoxLayout(Panel_ToolBar);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);

    Panel_TopToolBar = new QWidget(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(5);
    paintWhite(Panel_TopToolBar);
    strip->addWidget(Panel_TopToolBar);

    ToolBar1 = new QWidget(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    paintWhite(ToolBar1);
    auto *tools = new QHBoxLayout(ToolBar1);
    tools->setContentsMargins(2, 0, 2, 2);
    tools->setSpacing(1);
    // This stretch must stay the last item: new buttons are inserted in front of it, which keeps
    // them to the left.
    tools->addStretch(1);
    strip->addWidget(ToolBar1);

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(3);
    strip->addWidget(Bevel_Panel);
    form->addWidget(Panel_ToolBar);

    Panel_Separator_1 = new QWidget(this);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedHeight(1);
    form->addWidget(Panel_Separator_1);

    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    form->addWidget(Client, 1);

    retranslateUi();
}

TF_Global_Form5::~TF_Global_Form5()
{
    // Undoes setKeyPreview(true), so the application stops passing events to a form that is being
    // destroyed.
    if (m_keyPreview)
        qApp->removeEventFilter(this);
}

void TF_Global_Form5::retranslateUi()
{
    // Only the placeholder is the base's: a screen's own caption stays.
    if (windowTitle().isEmpty() || windowTitle() == m_placeholder) {
        // The text set last is remembered, so after a language change the old translation is still
        // recognised as the placeholder and replaced.
        m_placeholder = tr("<Inserir um Título>");
        setWindowTitle(m_placeholder);
    }
}

void TF_Global_Form5::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

namespace {

// A 20-unit glyph drawn at the sizes the toolbar may ask for.
QIcon paintedGlyph(const std::function<void(QPainter &)> &draw)
{
    QIcon icon;
    // Drawing always uses 20-unit coordinates; the scale is 1 for the first pixmap and 2 for the
    // second, so x = 3.5 lands at pixel 7 in the larger one.
    for (const int size : {20, 40}) {
        QPixmap pm(size, size);
        // A new pixmap has undefined contents, so it is cleared before drawing.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 20.0, size / 20.0);
        draw(p);
        icon.addPixmap(pm);
    }
    return icon;
}

void drawSheet(QPainter &p)
{
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{QPointF(3.5, 1.5), QPointF(11.5, 1.5), QPointF(15.5, 5.5), QPointF(15.5, 18.5),
                            QPointF(3.5, 18.5)});
}

} // namespace

QIcon TF_Global_Form5::glyphNovo()
{
    return paintedGlyph([](QPainter &p) {
        drawSheet(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 150, 40));
        // Two bars, 3 by 12 and 12 by 3, cross at (11.5, 13) to form a plus sign.
        p.drawRect(QRectF(10, 7, 3, 12));
        p.drawRect(QRectF(5.5, 11.5, 12, 3));
    });
}

QIcon TF_Global_Form5::glyphExclui()
{
    return paintedGlyph([](QPainter &p) {
        drawSheet(p);
        p.setPen(QPen(QColor(200, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7.5, 8.5), QPointF(16.5, 17.5));
        p.drawLine(QPointF(16.5, 8.5), QPointF(7.5, 17.5));
    });
}

QIcon TF_Global_Form5::glyphImprime()
{
    return paintedGlyph([](QPainter &p) {
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 1.5, 9, 6)); // paper in
        p.setBrush(QColor(120, 130, 145));
        p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
        p.setBrush(Qt::white);
        // Drawn after the body so that the sheet, starting at 12.5, covers the body's lower edge
        // at 14.5.
        p.drawRect(QRectF(5.5, 12.5, 9, 6)); // paper out
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.drawLine(QPointF(7, 15), QPointF(13, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 170, 60));
        p.drawEllipse(QPointF(15.5, 10), 1, 1);
    });
}

QToolButton *TF_Global_Form5::addToolButton(const QString &name, QStyle::StandardPixmap glyph, QWidget *before)
{
    return addToolButton(name, style()->standardIcon(glyph), before);
}

QToolButton *TF_Global_Form5::addToolButton(const QString &name, const QIcon &glyph, QWidget *before)
{
    auto *b = new QToolButton(ToolBar1);
    b->setObjectName(name);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(glyph);
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    // Speed buttons never take the focus: the control being edited stays the active one.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumWidth(65);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // Navy captions; a disabled button keeps the style's grey so it reads as disabled.
    QPalette p = b->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::ButtonText, QColor(0, 0, 128));
    b->setPalette(p);
    QHBoxLayout *l = toolLayout(ToolBar1);
    // Without before, or when it is not in the toolbar, the index is -1 and the button goes in
    // front of the trailing stretch: with two buttons and the stretch the count is 3, so it is
    // inserted at 2.
    const int at = before ? l->indexOf(before) : -1;
    l->insertWidget(at >= 0 ? at : l->count() - 1, b);
    return b;
}

QWidget *TF_Global_Form5::addToolSeparator(const QString &name, int width, bool divider, QWidget *before)
{
    auto *s = new QFrame(ToolBar1);
    s->setObjectName(name);
    s->setFixedWidth(width);
    // Without a divider the frame draws nothing and is just a gap of the given width.
    if (divider) {
        s->setFrameShape(QFrame::VLine);
        s->setFrameShadow(QFrame::Sunken);
    }
    QHBoxLayout *l = toolLayout(ToolBar1);
    const int at = before ? l->indexOf(before) : -1;
    l->insertWidget(at >= 0 ? at : l->count() - 1, s);
    return s;
}

// The action belongs to the menu and is deleted with it. Its text stays empty until the caller
// sets one.
QAction *TF_Global_Form5::addMenuItem(QMenu *menu, const QString &name, const QKeySequence &shortcut)
{
    auto *a = new QAction(menu);
    a->setObjectName(name);
    a->setShortcut(shortcut);
    menu->addAction(a);
    return a;
}

QAction *TF_Global_Form5::addMenuSeparator(QMenu *menu, const QString &name)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

void TF_Global_Form5::setPopupMenu(QMenu *menu)
{
    // The previous menu's actions leave the form first, otherwise their shortcuts would keep
    // working. The new actions are copied from the menu at this moment, so fill the menu before
    // calling; null just removes the old one.
    if (m_popupMenu)
        for (QAction *a : m_popupMenu->actions())
            removeAction(a);
    m_popupMenu = menu;
    // The shortcuts of the form's popup menu work wherever the focus is in the form.
    if (menu)
        addActions(menu->actions());
}

void TF_Global_Form5::setControlPopupMenu(QWidget *control, QMenu *menu)
{
    // Created with the first control menu; until then the pointer is null, which the two key
    // methods below check.
    if (!m_controlMenus)
        m_controlMenus = new ControlMenus(this);
    m_controlMenus->menus.insert(control, menu);
    control->installEventFilter(m_controlMenus);
    // Only this control's keys reach the menu's actions (below), never the whole form.
    for (QAction *a : menu->actions())
        a->setShortcutContext(Qt::WidgetShortcut);
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context, so the lambda is no longer called once the menu is
    // gone.
    connect(control, &QWidget::customContextMenuRequested, menu, [control, menu](const QPoint &pos) {
        // Scroll areas report the position in viewport coordinates, other widgets in their own, so
        // each needs its own mapping.
        auto *area = qobject_cast<QAbstractScrollArea *>(control);
        menu->popup(area ? area->viewport()->mapToGlobal(pos) : control->mapToGlobal(pos));
    });
    ControlMenus *menus = m_controlMenus;
    // The lambda holds the ControlMenus object and not the form, which may already be partly
    // destroyed when the control goes. Removing the entry also keeps a later control at the same
    // address from inheriting this menu.
    connect(control, &QObject::destroyed, menus, [menus, control] { menus->menus.remove(control); });
}

QAction *TF_Global_Form5::controlMenuAction(QWidget *control, const QKeyEvent *event) const
{
    return m_controlMenus ? m_controlMenus->action(control, event) : nullptr;
}

bool TF_Global_Form5::controlKeyFilter(QObject *watched, QEvent *event)
{
    return m_controlMenus && m_controlMenus->eventFilter(watched, event);
}

void TF_Global_Form5::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_popupMenu) {
        m_popupMenu->popup(event->globalPos());
        event->accept();
        return;
    }
    QDialog::contextMenuEvent(event);
}

bool TF_Global_Form5::guard(const std::function<void()> &handler)
{
    return ui::guarded(handler);
}

void TF_Global_Form5::FormCreate()
{
    // Set here and not in showEvent: an override has to call this base method, or creation runs
    // again at the next show.
    m_formCreated = true;
}

void TF_Global_Form5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not run the handlers again.
    if (event->spontaneous())
        return;
    // Creation waits for the first show because virtual calls made in this constructor would not
    // reach a derived form's override.
    if (!m_formCreated)
        guard([this] { FormCreate(); });
    if (OnShow) {
        // The copy keeps the running function alive even if the handler assigns a new one to
        // OnShow.
        const std::function<void()> handler = OnShow;
        guard(handler);
    }
}

bool TF_Global_Form5::event(QEvent *event)
{
    // The dialog handles the activation first, so FormActivate runs on its result.
    const bool result = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        guard([this] { FormActivate(); });
    return result;
}

void TF_Global_Form5::closeEvent(QCloseEvent *event)
{
    bool allow = true;
    if (!guard([&] { FormClose(allow); }))
        allow = false; // a failing close handler keeps the form open
    if (!allow) {
        event->ignore();
        return;
    }
    // QDialog::closeEvent calls reject() on a visible dialog. The flag makes that call really
    // reject; without it, reject() would call close() again and re-enter the close handling.
    m_closing = true;
    QDialog::closeEvent(event);
    m_closing = false;
}

void TF_Global_Form5::reject()
{
    // Esc and the window button end up here: both go through the close handler.
    if (m_closing)
        QDialog::reject();
    else
        close();
}

void TF_Global_Form5::setKeyPreview(bool on)
{
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    // Key events go to the focused control first; only an application filter sees them before it.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TF_Global_Form5::eventFilter(QObject *watched, QEvent *event)
{
    // An application filter sees events for objects of every kind, so the widget check must come
    // before the cast.
    if (m_keyPreview && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // Once per key: at the control that has the focus in this form.
        if (w->window() == this && w == focusWidget()) {
            // Application filters run before a control's own filters, so returning false here
            // passes the key on to the ControlMenus filter, which triggers the action.
            if (controlMenuAction(w, static_cast<QKeyEvent *>(event)))
                return false; // the control's popup menu takes it
            // Stays false when the handler fails, so the control then still gets the key.
            bool taken = false;
            guard([&] { taken = FormKeyPress(static_cast<QKeyEvent *>(event)); });
            return taken;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TF_Global_Form5::FormKeyPress(QKeyEvent *)
{
    return false;
}

// Return and keypad Enter both count, but not together with Shift, Ctrl or Alt.
bool TF_Global_Form5::isEnterKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

bool TF_Global_Form5::isPlainDataGrid(const QWidget *w)
{
    // The banded grid is the grid pack's view, not a plain data grid.
    return qobject_cast<const QTableView *>(w) && !qobject_cast<const widgets::BandedTableView *>(w);
}

bool TF_Global_Form5::isMemo(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

void TF_Global_Form5::selectNextColumn(QTableView *grid)
{
    QAbstractItemModel *model = grid->model();
    if (!model || model->columnCount() == 0)
        return;
    QHeaderView *header = grid->horizontalHeader();
    const QModelIndex current = grid->currentIndex();
    // Without a current cell the search starts in row 0 at visual position -1, so the first shown
    // column is taken. The row check below also covers a grid without rows.
    const int row = current.isValid() ? current.row() : 0;
    if (row >= model->rowCount())
        return;
    // Steps follow the visual order because columns can be moved. With four columns, visual
    // position 3 goes to (3 + 1) % 4 = 0, in the same row. The loop makes at most one full round,
    // so it ends without a change when all columns are hidden.
    int visual = current.isValid() ? header->visualIndex(current.column()) : -1;
    // The next shown column; past the last one, the first.
    for (int step = 0; step < header->count(); ++step) {
        visual = (visual + 1) % header->count();
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column)) {
            grid->setCurrentIndex(model->index(row, column));
            return;
        }
    }
}

void TF_Global_Form5::focusNextControl()
{
    // Follows the form's tab order, the same step the Tab key makes.
    focusNextChild();
}

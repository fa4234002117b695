#pragma once
// The bare base of every form of the module: the white toolbar strip on top, the client area
// below it where a screen lays out its controls, and the form events (create, show, activate,
// close, key press) bound to virtual handlers. A screen overrides a handler by name and calls the
// base one first; every handler runs inside the handler guard.
#include <QDialog>
#include <QKeySequence>
#include <QStyle>
#include <functional>

class QAction;
class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QMenu;
class QTableView;
class QToolButton;

class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);
    ~TF_Global_Form5() override;

    // Toolbar strip: Panel_ToolBar holds Panel_TopToolBar, ToolBar1 (the buttons) and Bevel_Panel.
    QWidget *Panel_ToolBar;
    QWidget *Panel_TopToolBar;
    QWidget *ToolBar1;
    QFrame *Bevel_Panel;
    QWidget *Panel_Separator_1;
    // The screen's own controls go here.
    QWidget *Client;

    // The show handler as an event slot: a form can detach it and attach it again. By default it
    // runs the virtual FormShow.
    std::function<void()> OnShow;

    // Key preview: the form's FormKeyPress sees every key pressed in its controls first.
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on);

    // The form's popup menu: shown on a right click its controls leave unused; its shortcuts act
    // anywhere in the form.
    QMenu *PopupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu *menu);
    // A control's own popup menu: shown on a right click on the control; while the control has the
    // focus, the menu's shortcuts come before the form's shortcuts and key preview.
    void setControlPopupMenu(QWidget *control, QMenu *menu);

    // Toolbar building, for the bases and the screens. before: insert in front of that item
    // (default: at the end).
    QToolButton *addToolButton(const QString &name, QStyle::StandardPixmap glyph, QWidget *before = nullptr);
    QToolButton *addToolButton(const QString &name, const QIcon &glyph, QWidget *before = nullptr);
    // Glyphs the style lacks or draws so pale that they read as disabled: new record (sheet with
    // a green plus), delete record (sheet with a red cross), print (printer).
    static QIcon glyphNovo();
    static QIcon glyphExclui();
    static QIcon glyphImprime();
    QWidget *addToolSeparator(const QString &name, int width, bool divider, QWidget *before = nullptr);
    static QAction *addMenuItem(QMenu *menu, const QString &name, const QKeySequence &shortcut = {});
    static QAction *addMenuSeparator(QMenu *menu, const QString &name);

    // Runs a handler body: an Abort ends it silently, any other error goes to the error dialog.
    static bool guard(const std::function<void()> &handler);

    // Form events. FormCreate runs once: called by a screen's constructor, or before the first show.
    virtual void FormCreate();
    virtual void FormShow() {}
    virtual void FormActivate() {}
    // Set allow to false to keep the form open.
    virtual void FormClose(bool &allow) { (void)allow; }
    // Returns true when the key was taken (the control never sees it).
    virtual bool FormKeyPress(QKeyEvent *event);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

    // Enter handling shared by the bases that handle it.
    static bool isPlainDataGrid(const QWidget *w);
    static bool isMemo(const QWidget *w);
    static void selectNextColumn(QTableView *grid);
    void focusNextControl();
    static bool isEnterKey(const QKeyEvent *event);

private:
    void retranslateUi();
    QAction *controlMenuAction(QWidget *control, const QKeyEvent *event) const;
    bool controlKeyFilter(QObject *watched, QEvent *event);

    QString m_placeholder;
    class ControlMenus *m_controlMenus = nullptr;
    QMenu *m_popupMenu = nullptr;
    bool m_keyPreview = false;
    bool m_formCreated = false;
    bool m_closing = false;
};

#pragma once
// Ties one control to one field of a dataset, the way the classic data-aware controls work: the
// control shows the current record's value and follows the cursor and the dataset's state; what
// the operator changes puts the dataset in edit state at once and is written into the field when
// the control loses the focus or when the dataset asks for it (updateRecordRequested, at the start
// of post and checkBrowseMode).
//
// A value the field refuses (a bad number or date): on focus-out the control keeps the operator's
// text so it can be corrected, the field keeps its value, and the error goes to
// widgets::reportError, because nothing may be thrown out of an event. When the dataset asks, the
// error is handed to the dataset and the post fails with it, so a record is never saved without
// what the operator typed.
#include "platform/db/Query.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

class QWidget;


namespace widgets {

class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QWidget *control);

    db::Query *dataSet() const { return m_dataSet; }
    void setDataSet(db::Query *dataSet);
    const QString &fieldName() const { return m_fieldName; }
    void setFieldName(const QString &name);

    db::Field *field() const; // null when unbound, closed or the dataset lacks the field
    bool canModify() const;   // field found and not read-only
    bool loading() const { return m_loading; }
    bool isModified() const { return m_modified; }

    // The operator changed the control's value. Returns false when that is refused (nothing can
    // be written there, or the dataset would not enter edit state); the control then already
    // shows the field's value again. A control bound to no dataset is a plain control: true.
    bool edited();
    // Writes a pending change now (the control is being left). Refusals go to reportError and
    // leave the control as the operator left it; returns false then.
    bool commit();
    // The same for code that finishes the edit itself before it saves (inside a handler): a
    // refusal is thrown to it, so the save stops with one message, and nothing is reported.
    void commitOrThrow();
    // The link of a data-aware control of this folder; null for any other widget.
    static FieldLink *of(QWidget *control);
    // Shows the field's value, discarding a pending change.
    void reload();

    // Set by the control.
    std::function<void(db::Field *field)> show; // null field: nothing to show
    // What show() draws depends on other fields of the record too (a net weight shown only with
    // both weights): the control is drawn again at every change of the record, not only when its
    // own field changed.
    bool showsOtherFields = false;
    std::function<void(db::Field &field)> store; // may throw; without it the control never writes

    // Refuses (DbError naming the field) a text the database cannot keep as written: a NUL or a
    // lone surrogate, which would be dropped or turned into '?' on the way without the operator
    // knowing.
    static void checkText(const db::Field &field, const QString &text);

    // Whether losing the focus for this reason finishes an edit: switching to another window or
    // opening a popup or menu does not, as with the classic controls.
    static bool leavesControl(Qt::FocusReason reason);

private:
    void rebind();
    void write(); // throws
    void onRowChanged(int row);
    void onStateChanged();
    void onUpdateRecordRequested();

    QWidget *m_control;
    QPointer<db::Query> m_dataSet;
    QString m_fieldName;
    QList<QMetaObject::Connection> m_connections;
    QVariant m_shown;
    bool m_modified = false;
    bool m_loading = false;
    bool m_busy = false; // writing, or putting the dataset in edit state: our own echoes
    // The pending text was refused and reported; the same text is not reported again (the exit
    // handler's filter and the control's own focus-out both commit), until the operator edits it.
    bool m_refused = false;
};

} // namespace widgets

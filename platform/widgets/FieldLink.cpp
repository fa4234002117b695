#include "FieldLink.h"

#include "ErrorReport.h"
#include "platform/db/Abort.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QScopeGuard>
#include <QWidget>

namespace widgets {

FieldLink::FieldLink(QWidget *control) : QObject(control), m_control(control) {}

void FieldLink::setDataSet(db::Query *dataSet)
{
    if (m_dataSet == dataSet)
        return;
    m_dataSet = dataSet;
    rebind();
}

void FieldLink::setFieldName(const QString &name)
{
    if (m_fieldName == name)
        return;
    m_fieldName = name;
    reload();
}

void FieldLink::rebind()
{
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (db::Query *q = m_dataSet) {
        m_connections << connect(q, &db::Query::dataReset, this, &FieldLink::reload)
                      << connect(q, &db::Query::currentChanged, this, [this] { if (!m_busy) reload(); })
                      << connect(q, &db::Query::rowChanged, this, &FieldLink::onRowChanged)
                      << connect(q, &db::Query::stateChanged, this, &FieldLink::onStateChanged)
                      << connect(q, &db::Query::updateRecordRequested, this, &FieldLink::onUpdateRecordRequested)
                      << connect(q, &QObject::destroyed, this, [this] {
                             // The dataset is half gone: show nothing and never touch it again.
                             m_connections.clear();
                             m_modified = false;
                             m_loading = true;
                             if (show)
                                 show(nullptr);
                             m_loading = false;
                         });
    }
    reload();
}

db::Field *FieldLink::field() const
{
    if (!m_dataSet || !m_dataSet->active() || m_fieldName.isEmpty())
        return nullptr;
    return m_dataSet->findField(m_fieldName);
}

bool FieldLink::canModify() const
{
    const db::Field *f = field();
    return f && !f->readOnly();
}

void FieldLink::checkText(const db::Field &field, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        bool bad = c.isNull();
        if (c.isHighSurrogate())
            bad = i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
        else if (c.isLowSurrogate())
            bad = i == 0 || !text.at(i - 1).isHighSurrogate();
        if (bad)
            throw db::DbError(tr("O texto do campo %1 tem um caractere que não pode ser gravado (caractere nulo ou "
                                 "inválido, na posição %2). Corrija o texto.")
                                  .arg(field.displayLabel())
                                  .arg(i + 1));
    }
}

bool FieldLink::leavesControl(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && reason != Qt::MenuBarFocusReason;
}

void FieldLink::reload()
{
    db::Field *f = field();
    m_modified = false;
    m_refused = false;
    m_shown = f ? f->value() : QVariant();
    m_loading = true;
    const auto done = qScopeGuard([this] { m_loading = false; });
    if (show)
        show(f);
}

bool FieldLink::edited()
{
    if (m_loading)
        return true;
    m_refused = false;
    if (!m_dataSet) {
        m_modified = true;
        return true;
    }
    if (!canModify()) {
        reload();
        return false;
    }
    if (!m_modified) {
        // The first change puts the record in edit state, so a cursor move or a post from code
        // collects this text instead of losing it. On an empty dataset that inserts a record; the
        // control keeps what was typed into it.
        m_busy = true;
        const auto done = qScopeGuard([this] { m_busy = false; });
        try {
            m_dataSet->ensureEditing();
        } catch (...) {
            m_busy = false;
            reportError(m_control, std::current_exception());
            reload();
            return false;
        }
    }
    m_modified = true;
    return true;
}

void FieldLink::write()
{
    db::Field *f = field();
    if (!f || !store || f->readOnly()) {
        reload();
        return;
    }
    {
        m_busy = true;
        const auto done = qScopeGuard([this] { m_busy = false; });
        m_dataSet->ensureEditing();
        store(*f);
    }
    // Show the value as the field keeps it (a number in its own format, a date completed).
    reload();
}

bool FieldLink::commit()
{
    if (!m_modified || m_busy)
        return true;
    if (m_refused)
        return false;
    try {
        write();
        return true;
    } catch (...) {
        m_refused = true;
        reportError(m_control, std::current_exception());
        return false;
    }
}

void FieldLink::commitOrThrow()
{
    if (m_modified && !m_busy)
        write();
}

FieldLink *FieldLink::of(QWidget *control)
{
    return control ? control->findChild<FieldLink *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void FieldLink::onUpdateRecordRequested()
{
    if (!m_modified || m_busy)
        return;
    if (m_refused) {
        // The operator was told when leaving the box and has not changed the text since: the
        // save stops at it without telling the same thing again. (No focus change: a date box
        // taking the focus would put its last valid date over the text.)
        if (m_dataSet)
            m_dataSet->refuseRecordUpdate(std::make_exception_ptr(db::Abort()));
        return;
    }
    try {
        write();
    } catch (...) {
        if (m_dataSet)
            m_dataSet->refuseRecordUpdate(std::current_exception());
    }
}

void FieldLink::onRowChanged(int row)
{
    if (m_busy || !m_dataSet || row != m_dataSet->currentRow())
        return;
    if (!m_modified && showsOtherFields) {
        reload();
        return;
    }
    // Some other code wrote into the record: drawn again when it was this field that changed (a
    // pending change is then discarded); filling a screen changes many fields one by one.
    const db::Field *f = field();
    const QVariant now = f ? f->value() : QVariant();
    if (now.isNull() != m_shown.isNull() || now != m_shown)
        reload();
}

void FieldLink::onStateChanged()
{
    // Entering edit state changes no value; leaving it (post, cancel, close) may.
    if (m_busy || !m_dataSet || m_dataSet->editing())
        return;
    reload();
}

} // namespace widgets

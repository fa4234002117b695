/*
 * Keeps a combo box, a key value and the cursor of a list dataset in step. Item indexes equal list
 * row numbers, so rebuild() refills the items whenever the list changes, and rowOfKey() turns a
 * key into an index. Both directions meet in applyKey(): the bound field's value arrives through
 * the link's show callback, the operator's choice through chosen(), which then has the link store
 * m_key.
 */
#include "LookupComboBox.h"

#include "ErrorReport.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QScopeGuard>

namespace widgets {

namespace {

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Keys compare as numbers when either side is one (a code read as 2.0 matches 2), else as text.
bool sameKey(const QVariant &a, const QVariant &b)
{
    // A null key matches nothing, not even a null key in the list, so it shows as no selection.
    if (!a.isValid() || !b.isValid() || a.isNull() || b.isNull())
        return false;
    if (isNumber(a) || isNumber(b)) {
        bool okA = false, okB = false;
        const double x = a.toDouble(&okA), y = b.toDouble(&okB);
        return okA && okB && x == y;
    }
    return a.toString() == b.toString();
}

} // namespace

LookupComboBox::LookupComboBox(QWidget *parent) : QComboBox(parent), m_link(new FieldLink(this))
{
    setEditable(false);
    m_link->show = [this](db::Field *f) { applyKey(f ? f->value() : QVariant()); };
    m_link->store = [this](db::Field &f) { f.setValue(m_key); };
    connect(this, &QComboBox::activated, this, &LookupComboBox::chosen);
}

void LookupComboBox::setListSource(db::Query *list, const QString &keyField, const QString &listField)
{
    for (const QMetaObject::Connection &c : std::as_const(m_listConnections))
        disconnect(c);
    m_listConnections.clear();
    m_list = list;
    m_keyField = keyField;
    m_listField = listField;
    if (list) {
        m_listConnections << connect(list, &db::Query::dataReset, this, &LookupComboBox::rebuild)
                          << connect(list, &db::Query::rowInserted, this, &LookupComboBox::rebuild)
                          << connect(list, &db::Query::rowRemoved, this, &LookupComboBox::rebuild)
                          << connect(list, &db::Query::rowChanged, this, &LookupComboBox::rebuild);
    }
    rebuild();
}

void LookupComboBox::rebuild()
{
    m_updating = true;
    const auto done = qScopeGuard([this] { m_updating = false; });
    clear();
    db::Query *list = m_list;
    const db::Field *text = list && list->active() ? list->findField(m_listField) : nullptr;
    if (text) {
        QStringList items;
        items.reserve(list->recordCount());
        for (int row = 0; row < list->recordCount(); ++row)
            items << list->displayTextAt(row, text->index());
        addItems(items);
    }
    // addItems() on an empty combo selects the first item by itself; this restores the row of
    // m_key, or -1 for none, without moving the list cursor.
    setCurrentIndex(rowOfKey(m_key));
}

int LookupComboBox::rowOfKey(const QVariant &key) const
{
    db::Query *list = m_list;
    const db::Field *k = list && list->active() ? list->findField(m_keyField) : nullptr;
    if (!k)
        return -1;
    for (int row = 0; row < list->recordCount(); ++row)
        if (sameKey(list->valueAt(row, k->index()), key))
            return row;
    return -1;
}

void LookupComboBox::applyKey(const QVariant &key)
{
    // Two nulls count as unchanged although sameKey() rejects them; going from 2 to 2.0 is no
    // change either.
    const bool changed = !(key.isNull() && m_key.isNull()) && !sameKey(key, m_key);
    m_key = key;
    const int row = rowOfKey(key);
    {
        m_updating = true;
        const auto done = qScopeGuard([this] { m_updating = false; });
        setCurrentIndex(row);
    }
    if (row >= 0 && m_list && m_list->currentRow() != row) {
        try {
            // Record numbers start at 1, rows at 0. A refused move is reported and the key stays
            // applied.
            m_list->setRecNo(row + 1);
        } catch (...) {
            reportError(this, std::current_exception());
        }
    }
    // Sent last, so receivers find the key and the shown row updated and the cursor move already
    // tried.
    if (changed)
        emit keyValueChanged();
}

// Does not write into a bound field; the link's next reload puts the field's key back.
void LookupComboBox::setKeyValue(const QVariant &key)
{
    applyKey(key);
}

void LookupComboBox::chosen(int row)
{
    db::Query *list = m_list;
    const db::Field *k = list && list->active() ? list->findField(m_keyField) : nullptr;
    if (m_updating || !k || row < 0 || row >= list->recordCount())
        return;
    // Must come before the link calls, because the store callback writes m_key. A refused commit()
    // leaves the choice showing, hence the reload() below.
    applyKey(list->valueAt(row, k->index()));
    // Bound: the choice goes into the field at once; refused, the field's key is shown again.
    if (m_link->dataSet() && (!m_link->edited() || !m_link->commit()))
        m_link->reload();
}

void LookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // Queued: the popup may close before the clicked row is reported as activated.
    QMetaObject::invokeMethod(this, &LookupComboBox::closedUp, Qt::QueuedConnection);
}

} // namespace widgets

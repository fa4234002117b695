#pragma once
// A drop-down list over a second dataset (the list source): it shows the list field and stands
// for the key field of the chosen row. Bound to a field of another dataset, it shows the list
// text of the row whose key the field holds and writes the key of the row the operator chooses,
// at once, as the classic lookup combo does. Unbound it is a lookup list with a current key.
// Choosing a row, or setting a key found in the list, moves the list dataset's cursor to it, so
// the screens read the chosen row's other fields from the list dataset.
#include "FieldLink.h"

#include <QComboBox>
#include <QPointer>

namespace widgets {

class LookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit LookupComboBox(QWidget *parent = nullptr);

    void setListSource(db::Query *list, const QString &keyField, const QString &listField);
    db::Query *listSource() const { return m_list; }
    const QString &keyField() const { return m_keyField; }
    const QString &listField() const { return m_listField; }

    FieldLink *link() const { return m_link; }
    db::Query *dataSet() const { return m_link->dataSet(); }
    void setDataSet(db::Query *dataSet) { m_link->setDataSet(dataSet); }
    QString fieldName() const { return m_link->fieldName(); }
    void setFieldName(const QString &name) { m_link->setFieldName(name); }

    // The current key; it stays what was set even when no list row has it (the list then shows
    // no text).
    const QVariant &keyValue() const { return m_key; }
    void setKeyValue(const QVariant &key);
    // The list text shown; empty when the key is in no row.
    QString text() const { return currentText(); }

    void hidePopup() override;

signals:
    void keyValueChanged();
    // The drop-down list closed (with or without a choice); sent once a choice made in it has
    // been applied.
    void closedUp();

private:
    void rebuild();
    int rowOfKey(const QVariant &key) const;
    void applyKey(const QVariant &key); // shows it and moves the list cursor
    void chosen(int row);

    FieldLink *m_link;
    QPointer<db::Query> m_list;
    QString m_keyField;
    QString m_listField;
    QList<QMetaObject::Connection> m_listConnections;
    QVariant m_key;
    bool m_updating = false;
};

} // namespace widgets

#pragma once
// A combo box over a fixed list of texts, bound to a field: shows the field's text (selecting
// the matching item) and writes the chosen or typed text.
#include "FieldLink.h"

#include <QComboBox>

namespace widgets {

class DataComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DataComboBox(QWidget *parent = nullptr);

    FieldLink *link() const { return m_link; }
    db::Query *dataSet() const { return m_link->dataSet(); }
    void setDataSet(db::Query *dataSet) { m_link->setDataSet(dataSet); }
    QString fieldName() const { return m_link->fieldName(); }
    void setFieldName(const QString &name) { m_link->setFieldName(name); }

    void setItems(const QStringList &items);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    FieldLink *m_link;
};

} // namespace widgets

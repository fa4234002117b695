#pragma once
// A check box bound to a flag field: checked when the field holds the checked value (1 unless
// set otherwise); writes the checked or unchecked value (0).
#include "FieldLink.h"

#include <QCheckBox>

namespace widgets {

class DataCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DataCheckBox(QWidget *parent = nullptr);

    FieldLink *link() const { return m_link; }
    db::Query *dataSet() const { return m_link->dataSet(); }
    void setDataSet(db::Query *dataSet) { m_link->setDataSet(dataSet); }
    QString fieldName() const { return m_link->fieldName(); }
    void setFieldName(const QString &name) { m_link->setFieldName(name); }

    void setValues(const QVariant &checked, const QVariant &unchecked);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    FieldLink *m_link;
    QVariant m_checked = 1;
    QVariant m_unchecked = 0;
};

} // namespace widgets

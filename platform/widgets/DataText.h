/*
 * Connects a label to a dataset field through a FieldLink, which pushes the display text into it;
 * no store callback is set, so the label never writes the field back.
 */
#pragma once
// A read-only text showing a field's display text.
#include "FieldLink.h"

#include <QLabel>

namespace widgets {

class DataText : public QLabel {
    Q_OBJECT
public:
    explicit DataText(QWidget *parent = nullptr);

    FieldLink *link() const { return m_link; }
    db::Query *dataSet() const { return m_link->dataSet(); }
    void setDataSet(db::Query *dataSet) { m_link->setDataSet(dataSet); }
    QString fieldName() const { return m_link->fieldName(); }
    void setFieldName(const QString &name) { m_link->setFieldName(name); }

private:
    FieldLink *m_link;
};

} // namespace widgets

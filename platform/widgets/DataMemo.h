#pragma once
// A multi-line text bound to a field; Enter makes a new line.
#include "FieldLink.h"

#include <QPlainTextEdit>

namespace widgets {

class DataMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DataMemo(QWidget *parent = nullptr);

    FieldLink *link() const { return m_link; }
    db::Query *dataSet() const { return m_link->dataSet(); }
    void setDataSet(db::Query *dataSet) { m_link->setDataSet(dataSet); }
    QString fieldName() const { return m_link->fieldName(); }
    void setFieldName(const QString &name) { m_link->setFieldName(name); }

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    FieldLink *m_link;
};

} // namespace widgets

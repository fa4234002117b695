#pragma once
// A date editor ("dd/mm/yyyy", optionally with "hh:nn") that may also be empty, bound to a field
// or used on its own. Empty shows a blank; Delete or Backspace over the whole text empties it,
// and typing a digit into an empty editor starts from today's date.
#include "FieldLink.h"

#include <QDateTimeEdit>

namespace widgets {

class DataDateEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit DataDateEdit(QWidget *parent = nullptr);

    FieldLink *link() const { return m_link; }
    db::Query *dataSet() const { return m_link->dataSet(); }
    void setDataSet(db::Query *dataSet) { m_link->setDataSet(dataSet); }
    QString fieldName() const { return m_link->fieldName(); }
    void setFieldName(const QString &name) { m_link->setFieldName(name); }

    bool withTime() const { return m_withTime; }
    void setWithTime(bool on);

    bool isEmpty() const;
    // An invalid value when empty; without the time part the time is midnight.
    QDateTime value() const;
    void setValue(const QDateTime &value); // invalid: empty
    void clearValue() { setValue(QDateTime()); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyFormat();
    void storeField(db::Field &field);

    FieldLink *m_link;
    bool m_withTime = false;
};

} // namespace widgets

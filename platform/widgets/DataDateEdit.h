#pragma once
// A date editor ("dd/mm/yyyy", optionally with "hh:nn") that may also be empty, bound to a field
// or used on its own. Empty shows a blank; Delete or Backspace over the whole text empties it,
// and typing a digit into an empty editor starts from today's date. A date that does not exist
// (31/02, 29/02 of a common year, month 13, day 00), typed or pasted, is never turned into another
// one: the text stays as written, and writing it into the field is refused with a message that
// names it, so the operator corrects it.
#include "FieldLink.h"

#include <QDateTimeEdit>
#include <QRegularExpressionMatch>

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
    // The text has every digit of the format but names no date (or no time of day).
    bool impossible() const { return impossibleText(lineEdit()->text()); }
    bool impossibleText(const QString &text) const;
    // For code that reads value() itself: DbError naming the text when it is impossible, else the
    // typed text becomes the value.
    void requirePossible();

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyFormat();
    QRegularExpressionMatch shape(const QString &text) const; // every digit of the format in place
    bool typeOver(const QString &typed);
    void storeField(db::Field &field);

    FieldLink *m_link;
    bool m_withTime = false;
};

} // namespace widgets

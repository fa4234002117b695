#pragma once
// A line edit bound to a field. Unfocused it shows the field's display text (numbers in their
// display format); focused and editable, the plain text to edit. An edit mask in the classic
// notation (EditMask.h) and a forced letter case are available; QLineEdit's read-only flag is the
// control's own.
#include "CharCase.h"
#include "EditMask.h"
#include "FieldLink.h"

#include <QLineEdit>

namespace widgets {

class DataEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DataEdit(QWidget *parent = nullptr);

    FieldLink *link() const { return m_link; }
    db::Query *dataSet() const { return m_link->dataSet(); }
    void setDataSet(db::Query *dataSet) { m_link->setDataSet(dataSet); }
    QString fieldName() const { return m_link->fieldName(); }
    void setFieldName(const QString &name) { m_link->setFieldName(name); }

    CharCase charCase() const { return m_charCase; }
    void setCharCase(CharCase charCase);

    // Classic notation; an empty mask removes it.
    const QString &editMask() const { return m_editMaskText; }
    void setEditMask(const QString &mask);

    // The text as the field would receive it now.
    QString valueText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showField(db::Field *field);
    void storeField(db::Field &field);
    bool refusedByMask(const QKeyEvent *event) const;

    FieldLink *m_link;
    CharCase m_charCase = CharCase::Normal;
    QString m_editMaskText;
    EditMask m_mask;
};

} // namespace widgets

#include "DataText.h"

#include "platform/db/Field.h"

namespace widgets {

DataText::DataText(QWidget *parent) : QLabel(parent), m_link(new FieldLink(this))
{
    // Data is shown as it is, never read as markup.
    setTextFormat(Qt::PlainText);
    m_link->show = [this](db::Field *f) { setText(f ? f->displayText() : QString()); };
}

} // namespace widgets

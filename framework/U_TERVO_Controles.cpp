/*
 * Walks a widget tree to lock or release its controls, and compares a query's current record with
 * its old values. The walk rests on two tests of a widget's class: one picks what is done to it,
 * the other says whether to look inside it. The change check reads the fields through the query
 * and alters nothing. Neither routine keeps state between calls.
 */
#include "U_TERVO_Controles.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/LookupComboBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

namespace {

enum class Action { ReadOnly, Enable, None };

// The casts also match subclasses, so an editor derived from QLineEdit becomes read-only without
// being named here. A plain QComboBox falls through to None.
Action actionFor(QWidget *w)
{
    if (qobject_cast<QLineEdit *>(w))
        return Action::ReadOnly;
    if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QPushButton *>(w)
        || qobject_cast<QToolButton *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)
        || qobject_cast<QDateTimeEdit *>(w) || qobject_cast<widgets::LookupComboBox *>(w)
        || qobject_cast<widgets::BandedTableView *>(w))
        return Action::Enable;
    return Action::None;
}

// Controls built of inner widgets (a spin box's line edit, a view's viewport) are handled whole.
bool isCompositeControl(QWidget *w)
{
    return qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
        || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QPlainTextEdit *>(w)
        || qobject_cast<QTextEdit *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w)
        || qobject_cast<QTabBar *>(w);
}

} // namespace

void HabilitaControles(QWidget *container, bool habilita)
{
    if (!container)
        return;
    const QList<QWidget *> children = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // A dialog parented to the panel is a window of its own and is not locked with it.
        if (child->isWindow())
            continue;
        // A spin box gets None from actionFor, but its inner line edit would get ReadOnly;
        // stopping at composites keeps that editor untouched.
        if (!isCompositeControl(child) && !child->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(child, habilita);
        switch (actionFor(child)) {
        case Action::ReadOnly:
            static_cast<QLineEdit *>(child)->setReadOnly(!habilita);
            break;
        case Action::Enable:
            child->setEnabled(habilita);
            break;
        case Action::None:
            break;
        }
    }
}

bool RegistroAlterado(const db::Query *query)
{
    if (!query || !query->active() || query->isEmpty())
        return false;
    for (const db::Field *f : query->fields()) {
        // Blobs are judged by their modified flag before the state is looked at; their contents
        // are not compared.
        if (f->isBlob()) {
            if (f->modified())
                return true;
            continue;
        }
        switch (query->state()) {
        case db::DataSetState::Edit:
            // Typing 5 over 7 and then 7 again leaves equal texts, so the field counts as
            // unchanged.
            if (db::Field::textOf(f->newValue(), f->dataType(), {}) != db::Field::textOf(f->oldValue(), f->dataType(), {}))
                return true;
            break;
        case db::DataSetState::Insert:
            if (!f->isNull())
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

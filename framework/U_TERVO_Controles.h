#pragma once
// Shared routines over a screen's controls and its record: locking a panel's controls and asking
// whether the current record was changed.
class QWidget;

namespace db {
class Query;
}

// Applies the enable flag to the controls inside container, panels within panels included:
//   - line edits (plain or data-aware): read-only = not flag; they stay enabled, so their text
//     can still be read and copied;
//   - memos and other text editors, push buttons, tool (speed) buttons, check boxes, radio
//     buttons, date editors (plain or data-aware), lookup combo boxes and banded grids:
//     enabled = flag;
//   - everything else (panels, group boxes, labels, plain combo boxes, plain table views) keeps
//     its state; containers among them are walked into.
// The controls above are leaves: their own inner widgets are never touched.
void HabilitaControles(QWidget *container, bool habilita);

// Whether the current record shows a change: a blob written to (in any state); in edit state a
// field whose new and old values differ as text; in insert state a field that is not null.
// False for a null, closed or empty query.
bool RegistroAlterado(const db::Query *query);

#pragma once
// The classic edit-mask notation, as the screens write it ("lll 9a99", "!99/99/0000;1;_"), turned
// into a QLineEdit input mask, plus the rule for what text a masked control stores.
//
// Mask characters: L letter, l optional letter, A letter or digit, a optional one, C any
// character, c optional one, 0 digit, 9 optional digit, # optional digit or sign; > upper case
// from here, < lower case, <> no case change; \ makes the next character literal; : and / are
// the workstation's time and date separators; _ is a literal blank; ! (optional characters shown
// as leading blanks) has no counterpart and is dropped; anything else is a literal. After the
// mask, separated by ';': "0" to store the text without the literals (default: with them), and
// the character shown in empty positions (default '_').
#include <QChar>
#include <QList>
#include <QString>

namespace widgets {

struct EditMask {
    QString inputMask;          // for QLineEdit::setInputMask; empty when there is no mask
    bool saveLiterals = true;
    QChar blank = QLatin1Char('_');
    QList<QChar> places;        // per position of the shown text: the classic place, null for a literal

    static EditMask fromClassic(const QString &mask);

    bool isLiteral(qsizetype pos) const { return pos < places.size() && places.at(pos).isNull(); }
    // Whether the character may stand in the input place at pos. Qt would move a character that
    // does not fit on to the next place that takes it; the classic mask refuses it instead, so
    // a plate typed with a letter missing is not stored with a gap.
    bool accepts(qsizetype pos, QChar c) const;

    // What the field receives for the shown text: filled input places, literals when saved, up
    // to the last filled place (nothing at all when none was filled).
    QString storedText(const QString &displayText) const;
};

} // namespace widgets

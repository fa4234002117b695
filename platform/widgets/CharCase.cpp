/*
 * Converts letter case one QChar at a time, so the length stays unchanged.
 */
#include "CharCase.h"

namespace widgets {

QString applyCharCase(QString text, CharCase charCase)
{
    if (charCase == CharCase::Normal)
        return text;
    for (QChar &c : text)
        c = charCase == CharCase::Upper ? c.toUpper() : c.toLower();
    return text;
}

} // namespace widgets

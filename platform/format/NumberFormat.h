#pragma once

#include "FormatSettings.h"

#include <QString>

namespace fmt {

// Layouts of floatToStrF, as the classic runtime names them.
enum class FloatLayout {
    General,  // shortest of fixed and scientific, trailing zeros removed
    Exponent, // d.dddE+dddd
    Fixed,    // ddd.dd
    Number,   // d,ddd.dd (thousands separators)
};

// A number through a mask such as "##,###,##0.00", ",0" or "#,0.00;-#,0.00": up to three
// sections (positive; negative; zero), '0' and '#' digit placeholders, the first '.' as the
// decimal separator, ',' for thousands grouping, E+ E- e+ e- for scientific notation, quoted
// text and any other character copied where it stands. The value is first taken to 15
// significant digits and then rounded half away from zero. An empty mask gives floatToStr.
QString formatFloat(const QString &format, double value,
                    const FormatSettings &settings = FormatSettings::current());

// The shortest general text of the value: 15 significant digits, no trailing zeros, scientific
// only for very large or small numbers ("1E20", "1E-5").
QString floatToStr(double value, const FormatSettings &settings = FormatSettings::current());

// precision: significant digits (1..15); digits: decimals for Fixed and Number, minimum
// exponent digits (0..4) for General and Exponent.
QString floatToStrF(double value, FloatLayout layout, int precision, int digits,
                    const FormatSettings &settings = FormatSettings::current());

// Text to number with the settings' decimal separator: blanks around it, a sign and an exponent
// allowed, thousands separators not. Returns false (and leaves value alone) when the text is
// not a number or is out of range.
bool tryStrToFloat(const QString &text, double &value,
                   const FormatSettings &settings = FormatSettings::current());
// The same, returning 0 and setting *ok to false on failure.
double strToFloat(const QString &text, bool *ok = nullptr,
                  const FormatSettings &settings = FormatSettings::current());

} // namespace fmt

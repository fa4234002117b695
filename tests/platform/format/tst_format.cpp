/*
 * Pins down how numbers and dates are turned into text and back under Brazilian and US separators.
 * Most tests are table-driven: a slot ending in _data fills rows of input and expected text, and
 * the slot of the same name runs once per row. Settings are usually passed in explicitly; the
 * tests of the environment variable and of the current settings change process-wide state and put
 * it back. The expected texts rest on a rule that runs through the number tests: a value is first
 * cut to at most 15 significant digits and then rounded, with halves going away from zero.
 */
#include "platform/format/DateFormat.h"
#include "platform/format/DecimalDigits.h"
#include "platform/format/FormatSettings.h"
#include "platform/format/NumberFormat.h"

#include <QtTest>

#include <cmath>
#include <limits>

using fmt::FloatLayout;
using fmt::FormatSettings;

namespace {

// Built from a named locale, so the expected texts don't depend on the machine that runs the
// tests.
FormatSettings brazil()
{
    return FormatSettings::fromLocale(QLocale(QStringLiteral("pt_BR")));
}

FormatSettings us()
{
    return FormatSettings::fromLocale(QLocale(QStringLiteral("en_US")));
}

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

// Restores an environment variable when the test leaves.
class EnvGuard
{
public:
    // Records whether the variable existed as well as its value, because qgetenv gives an empty
    // array both for an unset variable and for one set to nothing. The name is kept as a pointer
    // and must outlive the guard, which a string literal does.
    explicit EnvGuard(const char *name) : m_name(name), m_had(qEnvironmentVariableIsSet(name)),
        m_value(qgetenv(name)) {}
    // Runs on an early return too, so a failed QCOMPARE in the middle of a test doesn't leave the
    // changed variable to later tests.
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_value;
};

} // namespace

// Qt Test runs the slots in the order they are declared and takes each _data slot as the table for
// the slot it is named after. A renamed test therefore needs its _data slot renamed with it, or
// its QFETCH calls find no data.
class TestFormat : public QObject
{
    Q_OBJECT

private slots:
    void settingsFromLocale_data();
    void settingsFromLocale();
    void settingsFromEnvironment();
    void currentSettingsAreUsedByDefault();

    void screenMasks_data();
    void screenMasks();
    void sections_data();
    void sections();
    void rounding_data();
    void rounding();
    void placeholdersAndLiterals_data();
    void placeholdersAndLiterals();
    void scientificAndSpecial_data();
    void scientificAndSpecial();

    void floatToStr_data();
    void floatToStr();
    void decimalDigits_data();
    void decimalDigits();
    void floatToStrF_data();
    void floatToStrF();

    void strToFloatAccepts_data();
    void strToFloatAccepts();
    void strToFloatRefuses_data();
    void strToFloatRefuses();
    void shortestTextReadsBack_data();
    void shortestTextReadsBack();

    void formatDateTime_data();
    void formatDateTime();
    void dateSeparatorsFollowSettings();
    void fixedDateAndTimeTexts();
    void parseDate_data();
    void parseDate();
    void parseTwoDigitYear();
};

void TestFormat::settingsFromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::newRow("pt_BR") << "pt_BR" << QChar(u',') << QChar(u'.');
    QTest::newRow("en_US") << "en_US" << QChar(u'.') << QChar(u',');
    QTest::newRow("de_DE") << "de_DE" << QChar(u',') << QChar(u'.');
    // The C locale must still give a comma for thousands, so that grouped masks work with it.
    QTest::newRow("C") << "C" << QChar(u'.') << QChar(u',');
}

void TestFormat::settingsFromLocale()
{
    QFETCH(QString, locale);
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    const FormatSettings s = FormatSettings::fromLocale(QLocale(locale));
    QCOMPARE(s.decimalSeparator, decimal);
    QCOMPARE(s.thousandSeparator, thousands);
    // The module fixes its date texts whatever the locale.
    QCOMPARE(s.shortDateFormat, QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(s.dateSeparator, QChar(u'/'));
    QCOMPARE(s.timeSeparator, QChar(u':'));
}

void TestFormat::settingsFromEnvironment()
{
    // Must come before the first qputenv, since it saves the value found at that moment.
    EnvGuard guard("BALANCA_LOCALE");

    qputenv("BALANCA_LOCALE", "en_US");
    QCOMPARE(FormatSettings::fromEnvironment().decimalSeparator, QChar(u'.'));
    qputenv("BALANCA_LOCALE", "pt_BR");
    QCOMPARE(FormatSettings::fromEnvironment().decimalSeparator, QChar(u','));
    // An explicit "C" gives a decimal point. That differs from a system whose own locale is plain
    // C, which counts as Brazilian in the checks below.
    qputenv("BALANCA_LOCALE", "C");
    QCOMPARE(FormatSettings::fromEnvironment().decimalSeparator, QChar(u'.'));

    // Without a usable override the system locale decides, and a bare C system is Brazilian.
    const QLocale system = QLocale::system();
    // The expectation is worked out from the machine's own locale, so the test holds on a
    // Brazilian, an American or an unconfigured system alike.
    const bool bare = system.language() == QLocale::C;
    const QChar expected = bare ? QChar(u',') : system.decimalPoint().at(0);
    const QChar expectedGroup = bare ? QChar(u'.') : system.groupSeparator().at(0);
    // Two ways of having no usable override: the empty entry removes the variable, and "xx_YY"
    // names a locale that doesn't exist. Both must lead to the same result.
    for (const char *value : {"", "xx_YY"}) {
        if (*value)
            qputenv("BALANCA_LOCALE", value);
        else
            qunsetenv("BALANCA_LOCALE");
        const FormatSettings s = FormatSettings::fromEnvironment();
        QCOMPARE(s.decimalSeparator, expected);
        QCOMPARE(s.thousandSeparator, expectedGroup);
    }
}

void TestFormat::currentSettingsAreUsedByDefault()
{
    // The current settings are shared by the whole process, so they are saved here and put back at
    // the end.
    const FormatSettings saved = FormatSettings::current();
    // None of the three calls below receives settings, so each must look up the current ones when
    // it is called. The switch to Brazil further down shows that nothing is remembered from the
    // first round.
    FormatSettings::setCurrent(us());
    QCOMPARE(fmt::formatFloat(QStringLiteral("#,0.00"), 1234.5), QStringLiteral("1,234.50"));
    QCOMPARE(fmt::floatToStr(0.5), QStringLiteral("0.5"));
    QCOMPARE(fmt::strToFloat(QStringLiteral("0.5")), 0.5);
    FormatSettings::setCurrent(brazil());
    QCOMPARE(fmt::formatFloat(QStringLiteral("#,0.00"), 1234.5), QStringLiteral("1.234,50"));
    QCOMPARE(fmt::floatToStr(0.5), QStringLiteral("0,5"));
    QCOMPARE(fmt::strToFloat(QStringLiteral("0,5")), 0.5);
    FormatSettings::setCurrent(saved);
}

// Every mask the screens and reports use, with Brazilian and US separators.
void TestFormat::screenMasks_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("brazil");
    QTest::addColumn<QString>("us");

    const QString ticket = QStringLiteral("##,###,##0.00");
    QTest::newRow("ticket grouping") << ticket << 1234567.891 << "1.234.567,89" << "1,234,567.89";
    QTest::newRow("ticket zero") << ticket << 0.0 << "0,00" << "0.00";
    QTest::newRow("ticket small") << ticket << 0.005 << "0,01" << "0.01";
    QTest::newRow("ticket negative") << ticket << -1234.5 << "-1.234,50" << "-1,234.50";
    QTest::newRow("ticket wider than mask") << ticket << 12345678901.234
                                            << "12.345.678.901,23" << "12,345,678,901.23";
    QTest::newRow("ticket million") << ticket << 1000000.0 << "1.000.000,00" << "1,000,000.00";

    // The shortest grouping mask. Rounding comes before grouping, so 999.5 first becomes 1000 and
    // then 1.000.
    const QString weight = QStringLiteral(",0");
    QTest::newRow("weight grouping") << weight << 1234567.0 << "1.234.567" << "1,234,567";
    QTest::newRow("weight rounds up") << weight << 999.5 << "1.000" << "1,000";
    QTest::newRow("weight hundreds") << weight << 950.0 << "950" << "950";
    QTest::newRow("weight zero") << weight << 0.0 << "0" << "0";
    QTest::newRow("weight negative") << weight << -15000.0 << "-15.000" << "-15,000";
    // The sign is decided after rounding: -0.4 becomes 0, and no "-0" may appear on the screen.
    QTest::newRow("weight tiny negative") << weight << -0.4 << "0" << "0";

    const QString tare = QStringLiteral("###,##0.0");
    QTest::newRow("tare") << tare << 12345.67 << "12.345,7" << "12,345.7";
    QTest::newRow("tare small") << tare << 0.05 << "0,1" << "0.1";
    QTest::newRow("tare tiny negative") << tare << -0.04 << "0,0" << "0.0";
    // The half moves away from zero on the negative side too: -987654.25 gives ,3 and not ,2.
    QTest::newRow("tare negative half") << tare << -987654.25 << "-987.654,3" << "-987,654.3";

    // The second section applies to negative values and carries its own minus as literal text, so
    // the number is written there without a sign: -1500.456 gives -1.500,46 with a single minus.
    const QString report = QStringLiteral("#,0.00;-#,0.00");
    QTest::newRow("report positive") << report << 1500.0 << "1.500,00" << "1,500.00";
    QTest::newRow("report negative") << report << -1500.456 << "-1.500,46" << "-1,500.46";
    QTest::newRow("report zero") << report << 0.0 << "0,00" << "0.00";
    // -0.001 rounds to zero under this mask, so the first section applies and no minus is written.
    QTest::newRow("report below a cent") << report << -0.001 << "0,00" << "0.00";
    QTest::newRow("report under a thousand") << report << 999.999 << "1.000,00" << "1,000.00";

    const QString grams = QStringLiteral("###,###,##0.000");
    QTest::newRow("three decimals") << grams << 1234.5678 << "1.234,568" << "1,234.568";
    QTest::newRow("three decimals one") << grams << 1.0 << "1,000" << "1.000";
    QTest::newRow("three decimals half") << grams << 0.0005 << "0,001" << "0.001";
    QTest::newRow("three decimals negative") << grams << -2.0004 << "-2,000" << "-2.000";

    const QString limit = QStringLiteral("##,##0");
    QTest::newRow("limit") << limit << 14250.0 << "14.250" << "14,250";
    QTest::newRow("limit half") << limit << 14250.5 << "14.251" << "14,251";
    QTest::newRow("limit million") << limit << 1000000.0 << "1.000.000" << "1,000,000";

    const QString load = QStringLiteral("##,###,##0.0");
    // The digits of 1234567.85 end in a 5 at the second decimal, which is a half for this mask and
    // goes up to ,9.
    QTest::newRow("load") << load << 1234567.85 << "1.234.567,9" << "1,234,567.9";
    QTest::newRow("load zero") << load << 0.0 << "0,0" << "0.0";

    const QString mail = QStringLiteral("###,###,##0");
    QTest::newRow("mail weight") << mail << 12345678.0 << "12.345.678" << "12,345,678";
    QTest::newRow("mail zero") << mail << 0.0 << "0" << "0";

    // Letters and the colon are copied as they stand without quotes, and the comma after them
    // still switches grouping on.
    QTest::newRow("row count") << QStringLiteral("Total:,0") << 1234.0 << "Total:1.234"
                               << "Total:1,234";
    QTest::newRow("row count zero") << QStringLiteral("Total:,0") << 0.0 << "Total:0"
                                    << "Total:0";
}

void TestFormat::screenMasks()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, brazil);
    QFETCH(QString, us);
    // The fetched strings brazil and us hide the functions of the same name, hence the leading ::
    // on the calls.
    QCOMPARE(fmt::formatFloat(format, value, ::brazil()), brazil);
    QCOMPARE(fmt::formatFloat(format, value, ::us()), us);
}

void TestFormat::sections_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // With two sections the first serves positive values and zero, the second negative ones. The
    // parentheses replace the minus: -5.5 gives (5,50).
    const QString paren = QStringLiteral("0.00;(0.00)");
    QTest::newRow("negative section positive") << paren << 5.5 << "5,50";
    QTest::newRow("negative section negative") << paren << -5.5 << "(5,50)";
    QTest::newRow("negative section zero") << paren << 0.0 << "0,00";
    QTest::newRow("negative rounding to zero") << paren << -0.001 << "0,00";

    // A third section takes values that are zero after rounding, not merely those equal to zero:
    // 0.004 and -0.001 both come out as 0.00 under this mask and so print "zero".
    const QString three = QStringLiteral("0.00;(0.00);\"zero\"");
    QTest::newRow("zero section") << three << 0.0 << "zero";
    QTest::newRow("negative zero") << three << -0.0 << "zero";
    QTest::newRow("negative rounding to zero section") << three << -0.001 << "zero";
    QTest::newRow("positive rounding to zero section") << three << 0.004 << "zero";
    QTest::newRow("three sections positive") << three << 1.0 << "1,00";
    QTest::newRow("three sections negative") << three << -1.0 << "(1,00)";

    // An empty negative section counts as absent: the first section is used and the minus is
    // written in front, so -3 gives -3,00. The empty part still holds its place, which keeps
    // "zero" as the third section.
    const QString emptyNegative = QStringLiteral("0.00;;\"zero\"");
    QTest::newRow("empty negative section") << emptyNegative << -3.0 << "-3,00";
    QTest::newRow("empty negative section zero") << emptyNegative << 0.0 << "zero";
    QTest::newRow("trailing semicolon") << QStringLiteral("0.00;") << -3.0 << "-3,00";
    QTest::newRow("dash for zero") << QStringLiteral("#,##0;-#,##0;-") << 0.0 << "-";
    QTest::newRow("dash for zero negative") << QStringLiteral("#,##0;-#,##0;-") << -1234.0
                                            << "-1.234";
    QTest::newRow("text in negative section") << QStringLiteral("0;\"neg \"0") << -7.0
                                              << "neg 7";
    // The semicolon in quotes must not split the mask. The negative section is "a;b"0, which turns
    // -1 into a;b1.
    QTest::newRow("semicolon inside quotes") << QStringLiteral("0;\"a;b\"0") << -1.0 << "a;b1";
    QTest::newRow("fourth section ignored") << QStringLiteral("0;(0);z;w") << 0.0 << "z";
}

void TestFormat::sections()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(fmt::formatFloat(format, value, brazil()), expected);
}

// Half cases whose binary value lies just below the half: the 15-digit step makes them round up.
void TestFormat::rounding_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // The double nearest to 2.675 is about 2.67499999999999982. Rounded straight to two places it
    // would give 2,67; cut to 15 digits it is 2.67500000000000 again and gives 2,68.
    QTest::newRow("2.675") << "0.00" << 2.675 << "2,68";
    // 0.125 is exact in binary, so this is a true half. It shows that halves go up and not to the
    // even neighbour, which would be 0,12.
    QTest::newRow("0.125") << "0.00" << 0.125 << "0,13";
    QTest::newRow("1.005") << "0.00" << 1.005 << "1,01";
    QTest::newRow("0.285") << "0.00" << 0.285 << "0,29";
    QTest::newRow("1.45") << "0.0" << 1.45 << "1,5";
    // The carry runs through both decimals into the integer part and adds a digit: 9.995 becomes
    // 10,00.
    QTest::newRow("9.995 carries") << "0.00" << 9.995 << "10,00";
    QTest::newRow("0.5") << "0" << 0.5 << "1";
    QTest::newRow("2.5 away from zero") << "0" << 2.5 << "3";
    QTest::newRow("-2.5 away from zero") << "0" << -2.5 << "-3";
    QTest::newRow("-0.5") << "0" << -0.5 << "-1";
    QTest::newRow("-0.49 no minus") << "0" << -0.49 << "0";
    QTest::newRow("just above one") << "0.00" << 1.0000000000000002 << "1,00";
    // The sum is stored as about 0.30000000000000004. The mask allows 17 decimals, but the
    // 15-digit step leaves just the 3, and the optional places after it stay empty.
    QTest::newRow("0.1+0.2") << "0.#################" << 0.1 + 0.2 << "0,3";
    QTest::newRow("1/3 many places") << "0.####################" << 1.0 / 3.0
                                     << "0,333333333333333";
    // Twelve integer digits leave three decimals within the 15 digits, so ,345 is still exact when
    // it is rounded to ,35.
    QTest::newRow("big with cents") << "0.00" << 123456789012.345 << "123456789012,35";
}

void TestFormat::rounding()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(fmt::formatFloat(format, value, brazil()), expected);
}

void TestFormat::placeholdersAndLiterals_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // A # writes no digit where there is nothing significant. So 0.5 loses its leading zero, and 0
    // in the next row loses everything, the separator included.
    QTest::newRow("optional integer") << "#.##" << 0.5 << ",5";
    QTest::newRow("all optional zero") << "#.##" << 0.0 << "";
    // The decimal separator disappears together with the last decimal: 1 gives "1" and not "1,".
    QTest::newRow("no decimals left") << "0.##" << 1.0 << "1";
    QTest::newRow("one optional decimal") << "0.##" << 1.5 << "1,5";
    QTest::newRow("forced then optional") << "0.0#" << 1.5 << "1,5";
    QTest::newRow("forced then optional full") << "0.0#" << 1.256 << "1,26";
    QTest::newRow("leading zeros") << "000" << 7.0 << "007";
    // From the first 0 of the mask rightwards each integer place is filled, even one marked #. The
    // mask #0# thus has two forced places, and 5 gives 05.
    QTest::newRow("zeros from the first 0") << "#0#" << 5.0 << "05";
    // Forced zeros are grouped like other digits: four places turn 5 into 0005 and then into
    // 0.005, where the dot is the Brazilian thousands separator.
    QTest::newRow("grouped leading zeros") << "0,000" << 5.0 << "0.005";
    QTest::newRow("literal suffix") << "0 \"Kg\"" << 12.6 << "13 Kg";
    QTest::newRow("quoted prefix") << "'R$ '#,##0.00" << 1234.5 << "R$ 1.234,50";
    QTest::newRow("bare prefix") << "R$ #,##0.00" << 1234.5 << "R$ 1.234,50";
    // Digits are placed from the right, and those left over go in at the first place. For 123 the
    // 3 stands after the dash and 12 before it.
    QTest::newRow("literal between digits") << "0-0" << 123.0 << "12-3";
    // The seven places on both sides of the dash form one number, so 5 is padded to 0000005 before
    // the dash is put in.
    QTest::newRow("pattern") << "000-0000" << 5.0 << "000-0005";
    // A mask without integer places still shows an integer part that isn't zero; 0.5 in the next
    // row has none and starts with the separator.
    QTest::newRow("no integer placeholder") << ".00" << 12.5 << "12,50";
    QTest::newRow("no integer placeholder small") << ".00" << 0.5 << ",50";
    QTest::newRow("quoted digits are text") << "\"#0.\"0" << 3.0 << "#0.3";
    // The automatic minus goes before the whole text, literals included, and not directly before
    // the digit.
    QTest::newRow("minus leads the text") << "\"Total: \"0" << -5.0 << "-Total: 5";
    // Without a digit place no number is written, and the minus is dropped with it.
    QTest::newRow("no placeholders") << "\"x\"" << -5.0 << "x";
    // An E begins an exponent only when a sign and a 0 follow it. Here it is an ordinary letter.
    QTest::newRow("letter E alone is text") << "0 Each" << 2.0 << "2 Each";
    // The value has 18 integer digits; the first 15 are rounded to 123456789012346 and the other
    // three places are filled with zeros.
    QTest::newRow("huge fixed") << "0" << 123456789012345678.0 << "123456789012346000";
    // A value of this size ignores the mask, its grouping and decimals included, and is written in
    // the general form that floatToStr gives.
    QTest::newRow("too large for a mask") << "#,##0.00" << 1e20 << "1E20";
    QTest::newRow("empty format") << "" << 1.5 << "1,5";
}

void TestFormat::placeholdersAndLiterals()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(fmt::formatFloat(format, value, brazil()), expected);
}

void TestFormat::scientificAndSpecial_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("brazil");
    QTest::addColumn<QString>("us");

    // The places before and after the separator set how many digits are kept: 12345 becomes 1,23
    // times ten to the fourth, and the zeros after E+ pad the exponent to 04.
    QTest::newRow("E+") << "0.00E+00" << 12345.0 << "1,23E+04" << "1.23E+04";
    QTest::newRow("E+ small") << "0.00E+00" << 0.000123 << "1,23E-04" << "1.23E-04";
    // With E- a sign is written just for negative exponents, so the fourth power shows as E04 and
    // not E+04.
    QTest::newRow("E- positive") << "0.00E-00" << 12345.0 << "1,23E04" << "1.23E04";
    // The letter is copied in the case used in the mask, and zero gets the exponent 0.
    QTest::newRow("e+ zero") << "0.00e+0" << 0.0 << "0,00e+0" << "0.00e+0";
    // Unlike in an ordinary mask, zero under # still writes a 0 here, so that the exponent has a
    // number before it.
    QTest::newRow("zero under #") << "#.###E-0" << 0.0 << "0E0" << "0E0";
    QTest::newRow("zero, forced digits") << "0.000E+00" << 0.0 << "0,000E+00" << "0.000E+00";
    QTest::newRow("optional decimals") << "0.###E+0" << 1500.0 << "1,5E+3" << "1.5E+3";
    // Three integer places and one decimal make four digits: 12345 is rounded to 1235 and written
    // as 123,5. The exponent drops to 2 to match, as 123,5 × 100 = 12 350.
    QTest::newRow("three integer places") << "##0.0E+0" << 12345.0 << "123,5E+2" << "123.5E+2";
    QTest::newRow("negative") << "0.0E+00" << -1500.0 << "-1,5E+03" << "-1.5E+03";
    // NaN and the infinities bypass the mask and its sections. Minus infinity therefore reads -INF
    // and doesn't take the parentheses of the negative section.
    QTest::newRow("NaN") << "0.00" << notANumber << "NAN" << "NAN";
    QTest::newRow("Inf") << "#,##0.00" << infinity << "INF" << "INF";
    QTest::newRow("-Inf") << "#,##0.00;(#,##0.00)" << -infinity << "-INF" << "-INF";
}

void TestFormat::scientificAndSpecial()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, brazil);
    QFETCH(QString, us);
    QCOMPARE(fmt::formatFloat(format, value, ::brazil()), brazil);
    QCOMPARE(fmt::formatFloat(format, value, ::us()), us);
}

void TestFormat::floatToStr_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("brazil");
    QTest::addColumn<QString>("us");

    QTest::newRow("0.1") << 0.1 << "0,1" << "0.1";
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << "0,3" << "0.3";
    QTest::newRow("1/3") << 1.0 / 3.0 << "0,333333333333333" << "0.333333333333333";
    QTest::newRow("2/3") << 2.0 / 3.0 << "0,666666666666667" << "0.666666666666667";
    QTest::newRow("1e20") << 1e20 << "1E20" << "1E20";
    // Eighteen integer digits are too many for the fixed form, so the exponent form is used and
    // the digits end in 346, rounded from 345678.
    QTest::newRow("18 digits") << 123456789012345678.0 << "1,23456789012346E17"
                               << "1.23456789012346E17";
    // The border of the fixed form: 15 integer digits are still written out, while 1e15 in the
    // next row has 16 and changes to the exponent form.
    QTest::newRow("15 nines") << 999999999999999.0 << "999999999999999" << "999999999999999";
    QTest::newRow("1e15") << 1e15 << "1E15" << "1E15";
    QTest::newRow("negative zero") << -0.0 << "0" << "0";
    QTest::newRow("zero") << 0.0 << "0" << "0";
    QTest::newRow("whole") << 14250.0 << "14250" << "14250";
    QTest::newRow("half") << 14250.5 << "14250,5" << "14250.5";
    QTest::newRow("negative") << -1.5 << "-1,5" << "-1.5";
    QTest::newRow("hundred") << 100.0 << "100" << "100";
    // The border for small values: 0.0001 stays fixed, and 1e-5 in the next row changes to the
    // exponent form.
    QTest::newRow("0.0001 fixed") << 0.0001 << "0,0001" << "0.0001";
    QTest::newRow("1e-5") << 1e-5 << "1E-5" << "1E-5";
    QTest::newRow("1.5e-7") << 1.5e-7 << "1,5E-7" << "1.5E-7";
    QTest::newRow("-2.5e-10") << -2.5e-10 << "-2,5E-10" << "-2.5E-10";
    QTest::newRow("max") << std::numeric_limits<double>::max() << "1,79769313486232E308"
                         << "1.79769313486232E308";
    // The smallest positive double really has far fewer than 15 meaningful digits, yet 15 are
    // written. shortestTextReadsBack checks that such a text can be read in again.
    QTest::newRow("denormal") << std::numeric_limits<double>::denorm_min()
                              << "4,94065645841247E-324" << "4.94065645841247E-324";
    QTest::newRow("NaN") << notANumber << "NAN" << "NAN";
    QTest::newRow("Inf") << infinity << "INF" << "INF";
    QTest::newRow("-Inf") << -infinity << "-INF" << "-INF";
}

void TestFormat::floatToStr()
{
    QFETCH(double, value);
    QFETCH(QString, brazil);
    QFETCH(QString, us);
    QCOMPARE(fmt::floatToStr(value, ::brazil()), brazil);
    QCOMPARE(fmt::floatToStr(value, ::us()), us);
}

// The first significant digits of a value, rounded to the precision asked for, whole numbers
// included.
void TestFormat::decimalDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<bool>("negative");

    // The digits come without trailing zeros and are read as 0.digits × 10^exponent: 15000 is 0.15
    // × 10^5. The exponent is thus the number of integer digits for values of 1 and above.
    QTest::newRow("weight") << 15000.0 << 15 << "15" << 5 << false;
    QTest::newRow("negative whole") << -2500.0 << 15 << "25" << 4 << true;
    QTest::newRow("15 nines") << 999999999999999.0 << 15 << "999999999999999" << 15 << false;
    // Precision also cuts whole numbers: 123456 at 4 digits becomes 1235 with exponent 6, that is
    // 123 500.
    QTest::newRow("whole beyond precision") << 123456.0 << 4 << "1235" << 6 << false;
    // 996 at 2 digits rounds 99 up to 100. The zeros are dropped, leaving "1", and the exponent
    // grows from 3 to 4 because the number is now 1000.
    QTest::newRow("whole carries") << 996.0 << 2 << "1" << 4 << false;
    // The first decimal is already significant, so the exponent is 0: 0.125 × 10^0.
    QTest::newRow("fraction") << 0.125 << 15 << "125" << 0 << false;
    QTest::newRow("1e15") << 1e15 << 15 << "1" << 16 << false;
}

void TestFormat::decimalDigits()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(QString, digits);
    QFETCH(int, exponent);
    QFETCH(bool, negative);
    const fmt::DecimalDigits d = fmt::DecimalDigits::of(value, precision);
    QCOMPARE(QString::fromStdString(d.digits), digits);
    QCOMPARE(d.exponent, exponent);
    QCOMPARE(d.negative, negative);
}

void TestFormat::floatToStrF_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // The layouts travel through the data table as ints and are cast back to FloatLayout in the
    // test.
    const int number = int(FloatLayout::Number);
    const int fixed = int(FloatLayout::Fixed);
    const int exponent = int(FloatLayout::Exponent);
    const int general = int(FloatLayout::General);
    QTest::newRow("number") << number << 10 << 2 << 1234567.891 << "1.234.567,89";
    QTest::newRow("number no decimals") << number << 10 << 0 << 12345.5 << "12.346";
    QTest::newRow("number half") << number << 10 << 3 << 1.0005 << "1,001";
    QTest::newRow("number small") << number << 10 << 2 << 0.5 << "0,50";
    // Precision is applied before the decimals: 1234.5678 at 4 digits is 1235, and the two
    // decimals asked for are then filled with zeros.
    QTest::newRow("number precision cuts") << number << 4 << 2 << 1234.5678 << "1.235,00";
    QTest::newRow("fixed negative") << fixed << 15 << 2 << -1234.5 << "-1234,50";
    QTest::newRow("fixed zero") << fixed << 15 << 2 << 0.0 << "0,00";
    QTest::newRow("fixed negative to zero") << fixed << 15 << 2 << -0.001 << "0,00";
    QTest::newRow("fixed half") << fixed << 15 << 0 << 2.5 << "3";
    // Six integer digits don't fit in a precision of 4, so the fixed layout gives way to the
    // exponent form with the four digits that are left.
    QTest::newRow("fixed beyond precision") << fixed << 4 << 2 << 123456.0 << "1,235E5";
    QTest::newRow("number whole weight") << number << 15 << 0 << 15000.0 << "15.000";
    QTest::newRow("number whole negative") << number << 15 << 1 << -2500.0 << "-2.500,0";
    QTest::newRow("number whole precision cuts") << number << 3 << 0 << 123456.0 << "1,23E5";
    // 996 has three integer digits against a precision of 2. It rounds to 1000, and the trailing
    // zeros are dropped in the exponent form, which leaves 1E3.
    QTest::newRow("number whole precision carries") << number << 2 << 0 << 996.0 << "1E3";
    QTest::newRow("fixed 15 digits whole") << fixed << 15 << 0 << 999999999999999.0 << "999999999999999";
    // In this layout precision counts the digits in total, one before the separator and the rest
    // after it, while digits is the least width of the exponent: 4 and 2 give 1,235E+03.
    QTest::newRow("exponent") << exponent << 4 << 2 << 1234.5 << "1,235E+03";
    QTest::newRow("exponent zero") << exponent << 4 << 2 << 0.0 << "0,000E+00";
    // Trailing zeros are kept here, unlike in the general layout: a precision of 3 gives 1,20.
    // With digits at 0 the exponent isn't padded.
    QTest::newRow("exponent negative") << exponent << 3 << 0 << -0.00012 << "-1,20E-4";
    // The general layout stays fixed while the integer part fits the precision. The 7 digits of
    // 1234567 exceed 6, whereas 123456 in the last row just fits.
    QTest::newRow("general short") << general << 6 << 0 << 1234567.0 << "1,23457E6";
    // digits sets the exponent's least width here as well, and a positive exponent gets no plus
    // sign.
    QTest::newRow("general exponent digits") << general << 15 << 3 << 1e20 << "1E020";
    QTest::newRow("general fits") << general << 6 << 0 << 123456.0 << "123456";
}

void TestFormat::floatToStrF()
{
    QFETCH(int, layout);
    QFETCH(int, precision);
    QFETCH(int, digits);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(fmt::floatToStrF(value, FloatLayout(layout), precision, digits, brazil()),
             expected);
}

void TestFormat::strToFloatAccepts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("comma") << "pt_BR" << "1,5" << 1.5;
    QTest::newRow("blanks around") << "pt_BR" << "  1,5  " << 1.5;
    QTest::newRow("minus") << "pt_BR" << "-1,5" << -1.5;
    QTest::newRow("plus") << "pt_BR" << "+2" << 2.0;
    QTest::newRow("exponent") << "pt_BR" << "1E3" << 1000.0;
    QTest::newRow("exponent lower negative") << "pt_BR" << "1,5e-2" << 0.015;
    QTest::newRow("exponent signed with blanks") << "pt_BR" << "  -0,25E+1 " << -2.5;
    // One side of the separator may be empty, but not both: a lone "," is among the refused texts.
    QTest::newRow("leading separator") << "pt_BR" << ",5" << 0.5;
    QTest::newRow("trailing separator") << "pt_BR" << "5," << 5.0;
    QTest::newRow("zero") << "pt_BR" << "0" << 0.0;
    QTest::newRow("leading zeros") << "pt_BR" << "00012" << 12.0;
    // More digits than a double can hold are accepted and rounded to the nearest value; length
    // alone is no reason to refuse.
    QTest::newRow("many digits") << "pt_BR" << "123456789012345678901234567890" << 1.2345678901234568e29;
    // A number too small for a double counts as zero and as a success. Its opposite, 1e400, is
    // refused.
    QTest::newRow("underflow is zero") << "pt_BR" << "1e-400" << 0.0;
    QTest::newRow("scale weight") << "pt_BR" << "  14250,0" << 14250.0;
    QTest::newRow("us point") << "en_US" << "1.5" << 1.5;
    QTest::newRow("us exponent") << "en_US" << "-1.5E2" << -150.0;
}

void TestFormat::strToFloatAccepts()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    const FormatSettings s = FormatSettings::fromLocale(QLocale(locale));
    // ok starts as false, so the check shows that a successful call really sets it.
    bool ok = false;
    QCOMPARE(fmt::strToFloat(text, &ok, s), expected);
    QVERIFY(ok);
    double value = -1;
    QVERIFY(fmt::tryStrToFloat(text, value, s));
    QCOMPARE(value, expected);
}

void TestFormat::strToFloatRefuses_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "pt_BR" << "";
    QTest::newRow("blanks") << "pt_BR" << "   ";
    // In Brazil the full stop is the thousands separator. Grouped input is refused altogether, so
    // "1.5" is neither taken as 1.5 nor read as 15.
    QTest::newRow("full stop in Brazil") << "pt_BR" << "1.5";
    QTest::newRow("thousands separator") << "pt_BR" << "1.234,5";
    QTest::newRow("blank inside") << "pt_BR" << "1 000";
    QTest::newRow("letters") << "pt_BR" << "abc";
    QTest::newRow("unit after") << "pt_BR" << "1,5kg";
    QTest::newRow("two minus") << "pt_BR" << "--1";
    QTest::newRow("plus minus") << "pt_BR" << "+-1";
    QTest::newRow("exponent without digits") << "pt_BR" << "1E";
    QTest::newRow("exponent sign only") << "pt_BR" << "1E+";
    QTest::newRow("separator only") << "pt_BR" << ",";
    QTest::newRow("sign only") << "pt_BR" << "-";
    QTest::newRow("two separators") << "pt_BR" << "1,5,0";
    // Too large a number is a failure rather than infinity, and the words INF and NAN that
    // floatToStr writes are not read back either.
    QTest::newRow("overflow") << "pt_BR" << "1e400";
    QTest::newRow("infinity word") << "pt_BR" << "INF";
    QTest::newRow("nan word") << "pt_BR" << "NAN";
    QTest::newRow("hex") << "pt_BR" << "0x10";
    // Spaces around a number are skipped, but a tab is not treated as one.
    QTest::newRow("tab is not a blank") << "pt_BR" << "\t1";
    QTest::newRow("us comma") << "en_US" << "1,5";
    QTest::newRow("us thousands") << "en_US" << "1,234.5";
}

void TestFormat::strToFloatRefuses()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    const FormatSettings s = FormatSettings::fromLocale(QLocale(locale));
    // ok starts as true, so a call that failed without clearing it would be noticed.
    bool ok = true;
    QCOMPARE(fmt::strToFloat(text, &ok, s), 0.0);
    QVERIFY(!ok);
    // On failure strToFloat returns 0, while tryStrToFloat leaves the caller's variable alone. The
    // 42 makes that visible, as a 0 written by mistake would differ.
    double value = 42;
    QVERIFY(!fmt::tryStrToFloat(text, value, s));
    QCOMPARE(value, 42.0);
}

// The shortest text must read back to the same 15-digit number.
void TestFormat::shortestTextReadsBack_data()
{
    QTest::addColumn<double>("value");
    // The names are built with 17 significant digits, enough to tell any two doubles apart, so no
    // two rows share a name.
    for (double v : {0.1, 1.0 / 3.0, 1e20, 123456789012345678.0, -2.5e-10, 14250.5, 1e-5,
                     -987654.321, 4.9e-324})
        QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << v;
}

void TestFormat::shortestTextReadsBack()
{
    QFETCH(double, value);
    for (const FormatSettings &s : {brazil(), us()}) {
        const QString text = fmt::floatToStr(value, s);
        bool ok = false;
        const double back = fmt::strToFloat(text, &ok, s);
        QVERIFY2(ok, qPrintable(text));
        // Texts are compared because the doubles may differ: 1/3 is written with 15 threes and
        // reads back slightly smaller, but must give the same text again.
        QCOMPARE(fmt::floatToStr(back, s), text);
        // Rounding to 15 digits shifts a value by at most 5e-15 of its size, which is inside this
        // bound. For 4.9e-324 the product on the right underflows to 0, so that value has to come
        // back exactly.
        QVERIFY(std::fabs(back - value) <= std::fabs(value) * 1e-14);
    }
}

void TestFormat::formatDateTime_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");

    const QDate tuesday(2024, 3, 5);
    const QTime afternoon(14, 30, 15);
    QTest::newRow("short date") << "dd/mm/yyyy" << tuesday << afternoon << "05/03/2024";
    // Letter case makes no difference for the date fields, nor for HH:NN two rows below.
    QTest::newRow("upper case") << "DD/MM/YYYY" << tuesday << afternoon << "05/03/2024";
    QTest::newRow("no padding") << "d/m/yy" << tuesday << afternoon << "5/3/24";
    QTest::newRow("HH:NN") << "HH:NN" << tuesday << QTime(7, 4, 9) << "07:04";
    QTest::newRow("no padding time") << "h:n:s" << tuesday << QTime(7, 4, 9) << "7:4:9";
    QTest::newRow("long time") << "hh:nn:ss" << tuesday << QTime(23, 59, 58) << "23:59:58";
    // mm normally means the month, but directly after the hours it means minutes. The same mask
    // uses it both ways: 03 in the date and 30 in the time.
    QTest::newRow("m after h is minutes") << "dd/mm/yyyy hh:mm" << tuesday << afternoon
                                          << "05/03/2024 14:30";
    // Names are Portuguese. The test repeats the rows with US settings and expects the same text,
    // so the names don't follow the separators' locale.
    QTest::newRow("month names") << "mmm mmmm" << tuesday << afternoon << "mar março";
    QTest::newRow("day names") << "ddd dddd" << tuesday << afternoon << "ter terça-feira";
    QTest::newRow("saturday") << "ddd" << QDate(2024, 3, 9) << afternoon << "sáb";
    QTest::newRow("sunday") << "dddd" << QDate(2024, 3, 10) << afternoon << "domingo";
    QTest::newRow("long date by hand") << "dddd, d 'de' mmmm 'de' yyyy" << tuesday << afternoon
                                       << "terça-feira, 5 de março de 2024";
    // Five d's stand for the whole short date and six for the long one, and not for a longer day
    // name.
    QTest::newRow("ddddd") << "ddddd" << tuesday << afternoon << "05/03/2024";
    QTest::newRow("dddddd") << "dddddd" << tuesday << afternoon
                            << "terça-feira, 5 de março de 2024";
    // An am/pm marker anywhere in the mask turns the hours to a 12-hour clock, even those written
    // before it: 0:15 becomes 12:15 am.
    QTest::newRow("midnight am") << "h:nn am/pm" << tuesday << QTime(0, 15) << "12:15 am";
    QTest::newRow("afternoon pm") << "h:nn am/pm" << tuesday << QTime(13, 5) << "1:05 pm";
    // The marker is written in the case the mask uses. Noon counts as PM and stays 12.
    QTest::newRow("noon PM") << "hh:nn AM/PM" << tuesday << QTime(12, 0) << "12:00 PM";
    QTest::newRow("a/p") << "h a/p" << tuesday << QTime(9, 0) << "9 a";
    QTest::newRow("ampm") << "h ampm" << tuesday << QTime(21, 0) << "9 PM";
    // In quotes the marker is plain text and must not switch the clock, so 21 stays 21.
    QTest::newRow("quoted a is not a marker") << "hh 'am/pm'" << tuesday << QTime(21, 0)
                                              << "21 am/pm";
    QTest::newRow("milliseconds") << "hh:nn:ss.zzz" << tuesday << QTime(10, 11, 12, 7)
                                  << "10:11:12.007";
    QTest::newRow("milliseconds short") << "s.z" << tuesday << QTime(10, 11, 12, 7) << "12.7";
    // The mask c leaves the time out when it is exactly midnight, so a moment at 00:00:00 looks
    // like a plain date.
    QTest::newRow("c at midnight") << "c" << tuesday << QTime(0, 0) << "05/03/2024";
    QTest::newRow("c with time") << "c" << tuesday << afternoon << "05/03/2024 14:30:15";
    QTest::newRow("t") << "t" << tuesday << afternoon << "14:30";
    QTest::newRow("tt") << "tt" << tuesday << afternoon << "14:30:15";
    QTest::newRow("double-quoted text") << "\"Data:\" dd/mm" << tuesday << afternoon
                                        << "Data: 05/03";
    QTest::newRow("quoted h") << "hh\"h\"nn" << tuesday << afternoon << "14h30";
    QTest::newRow("other letters copied") << "x dd" << tuesday << afternoon << "x 05";
    QTest::newRow("early year") << "dd/mm/yyyy" << QDate(999, 1, 2) << afternoon
                                << "02/01/0999";
    // A valid time without a date is still formatted, with 30/12/1899 as the day. Just when both
    // are invalid, as in the next row, is the text empty.
    QTest::newRow("time only") << "dd/mm/yyyy hh:nn" << QDate() << afternoon
                               << "30/12/1899 14:30";
    QTest::newRow("nothing valid") << "dd/mm/yyyy" << QDate() << QTime() << "";
}

void TestFormat::formatDateTime()
{
    QFETCH(QString, format);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, expected);
    QCOMPARE(fmt::formatDateTime(format, date, time, brazil()), expected);
    // The QDateTime overload is compared just for complete pairs, since an invalid date would make
    // the whole QDateTime invalid and the 30/12/1899 row could not pass. US settings are used here
    // to show that they change none of these texts.
    if (date.isValid() && time.isValid())
        QCOMPARE(fmt::formatDateTime(format, QDateTime(date, time), us()), expected);
}

void TestFormat::dateSeparatorsFollowSettings()
{
    // In a mask / and : stand for the separators from the settings and are not copied as such.
    FormatSettings s = brazil();
    s.dateSeparator = QLatin1Char('-');
    s.timeSeparator = QLatin1Char('.');
    const QDateTime at(QDate(2024, 3, 5), QTime(14, 30, 15));
    QCOMPARE(fmt::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), at, s),
             QStringLiteral("05-03-2024 14.30"));
    QCOMPARE(fmt::formatDate(at.date(), s), QStringLiteral("05-03-2024"));
    QCOMPARE(fmt::parseDate(QStringLiteral("05-03-2024"), s), at.date());
    // Reading follows the settings just as writing does: once the separator is a dash, the slash
    // is no longer accepted.
    QVERIFY(fmt::parseDate(QStringLiteral("05/03/2024"), s).isNull());
}

void TestFormat::fixedDateAndTimeTexts()
{
    const FormatSettings s = brazil();
    // The 600 milliseconds are there to show that time is cut and not rounded: the text ends in
    // 05, not 06.
    const QDateTime at(QDate(2024, 1, 2), QTime(3, 4, 5, 600));
    QCOMPARE(fmt::formatDate(QDate(2024, 12, 31), s), QStringLiteral("31/12/2024"));
    QCOMPARE(fmt::formatDate(QDate(), s), QString());
    // Seconds are dropped without rounding, so 09:05:59 remains 09:05.
    QCOMPARE(fmt::formatTime(QTime(9, 5, 59), s), QStringLiteral("09:05"));
    QCOMPARE(fmt::formatTime(QTime(23, 0), s), QStringLiteral("23:00"));
    QCOMPARE(fmt::formatTime(QTime(), s), QString());
    QCOMPARE(fmt::formatTime(at, s), QStringLiteral("03:04"));
    QCOMPARE(fmt::formatTime(QDateTime(), s), QString());
    QCOMPARE(fmt::formatDateTime(at, s), QStringLiteral("02/01/2024 03:04:05"));
    QCOMPARE(fmt::formatDateTime(QDateTime(), s), QString());
    // US separators change nothing in the module's date texts.
    QCOMPARE(fmt::formatDateTime(at, us()), QStringLiteral("02/01/2024 03:04:05"));
}

void TestFormat::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("full") << "05/03/2024" << QDate(2024, 3, 5);
    QTest::newRow("one-digit day and month") << "5/3/2024" << QDate(2024, 3, 5);
    QTest::newRow("blanks around") << "  05/03/2024 " << QDate(2024, 3, 5);
    QTest::newRow("leap day") << "29/02/2024" << QDate(2024, 2, 29);
    // 2000 is a leap year because it divides by 400; 1900 below divides by 100 but not by 400, so
    // its 29 February is refused.
    QTest::newRow("century leap day") << "29/02/2000" << QDate(2000, 2, 29);
    QTest::newRow("last day") << "31/12/1999" << QDate(1999, 12, 31);
    QTest::newRow("year one") << "01/01/0001" << QDate(1, 1, 1);

    // From here on an empty QDate means that the text must be refused. An impossible day is not
    // carried over into the next month: 31/02 doesn't turn into 2 March.
    QTest::newRow("31 February") << "31/02/2024" << QDate();
    QTest::newRow("29 February common year") << "29/02/2023" << QDate();
    QTest::newRow("29 February 1900") << "29/02/1900" << QDate();
    QTest::newRow("31 April") << "31/04/2024" << QDate();
    QTest::newRow("day zero") << "00/01/2024" << QDate();
    QTest::newRow("day 32") << "32/01/2024" << QDate();
    QTest::newRow("month 13") << "01/13/2024" << QDate();
    QTest::newRow("month zero") << "01/00/2024" << QDate();
    QTest::newRow("year zero") << "01/01/0000" << QDate();
    // With yyyy the year needs exactly four digits, so 24 is refused and not completed to 2024.
    // Day and month may have one digit but no more than two.
    QTest::newRow("two-digit year") << "05/03/24" << QDate();
    QTest::newRow("five-digit year") << "05/03/20245" << QDate();
    QTest::newRow("three-digit day") << "005/03/2024" << QDate();
    QTest::newRow("dashes") << "05-03-2024" << QDate();
    QTest::newRow("iso order") << "2024-03-05" << QDate();
    QTest::newRow("trailing text") << "05/03/2024x" << QDate();
    QTest::newRow("with time") << "05/03/2024 10:00" << QDate();
    // Blanks are accepted around the date but not within it.
    QTest::newRow("blank inside") << "05/03/ 2024" << QDate();
    QTest::newRow("missing year") << "05/03" << QDate();
    QTest::newRow("letters") << "ab/cd/efgh" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestFormat::parseDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const QDate parsed = fmt::parseDate(text, brazil());
    QCOMPARE(parsed, expected);
    QCOMPARE(parsed.isNull(), expected.isNull());
}

void TestFormat::parseTwoDigitYear()
{
    const FormatSettings s = brazil();
    const QString format = QStringLiteral("dd/mm/yy");
    // Taken from the clock, so the expected years move along with the window and the test doesn't
    // expire.
    const int thisYear = QDate::currentDate().year();
    const int yy = thisYear % 100;
    // The two-digit year is padded with a zero, since a year such as 2005 has to be written as 05.
    QCOMPARE(fmt::parseDate(QStringLiteral("05/03/%1").arg(yy, 2, 10, QLatin1Char('0')), format, s),
             QDate(thisYear, 3, 5));
    // The century window keeps two-digit years within 50 years of today.
    const int past = thisYear - 49;
    QCOMPARE(fmt::parseDate(QStringLiteral("01/01/%1").arg(past % 100, 2, 10, QLatin1Char('0')),
                            format, s),
             QDate(past, 1, 1));
    // In 2030, for example, this is 2079 and the past year above is 1981. The other readings, 1979
    // and 2081, would be 51 years away. A distance of exactly 50 is left out because both
    // centuries would then be equally near.
    const int future = thisYear + 49;
    QCOMPARE(fmt::parseDate(QStringLiteral("01/01/%1").arg(future % 100, 2, 10, QLatin1Char('0')),
                            format, s),
             QDate(future, 1, 1));
    // A mask with yy takes two digits and no more, so a full year is refused and not shortened.
    QVERIFY(fmt::parseDate(QStringLiteral("01/01/2024"), format, s).isNull());
    // A format with names or time fields is not read back.
    QVERIFY(fmt::parseDate(QStringLiteral("05/mar/2024"), QStringLiteral("dd/mmm/yyyy"), s)
                .isNull());
}

// Formatting needs no windows, so a core application is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"

/*
 * Builds the number separators and Portuguese date names that the formatting functions use, and
 * holds the one copy that applies to the whole process. A new object starts with comma, point and
 * Portuguese names; a locale then replaces just the two separators. The first read of the shared
 * copy fills it from the environment, unless a caller has stored settings before that, in which
 * case the environment is not consulted.
 */
#include "FormatSettings.h"

#include <QByteArray>

#include <optional>

namespace fmt {

namespace {

// QLocale gives separators as strings while the settings hold one QChar, so only the first
// character is kept; an empty string gives the fallback.
QChar firstChar(const QString &text, QChar fallback)
{
    return text.isEmpty() ? fallback : text.at(0);
}

std::optional<FormatSettings> &currentSlot()
{
    static std::optional<FormatSettings> slot;
    return slot;
}

} // namespace

FormatSettings::FormatSettings()
    : shortMonthNames{QStringLiteral("jan"), QStringLiteral("fev"), QStringLiteral("mar"),
                      QStringLiteral("abr"), QStringLiteral("mai"), QStringLiteral("jun"),
                      QStringLiteral("jul"), QStringLiteral("ago"), QStringLiteral("set"),
                      QStringLiteral("out"), QStringLiteral("nov"), QStringLiteral("dez")},
      longMonthNames{QStringLiteral("janeiro"), QStringLiteral("fevereiro"),
                     QStringLiteral("março"), QStringLiteral("abril"), QStringLiteral("maio"),
                     QStringLiteral("junho"), QStringLiteral("julho"), QStringLiteral("agosto"),
                     QStringLiteral("setembro"), QStringLiteral("outubro"),
                     QStringLiteral("novembro"), QStringLiteral("dezembro")},
      shortDayNames{QStringLiteral("seg"), QStringLiteral("ter"), QStringLiteral("qua"),
                    QStringLiteral("qui"), QStringLiteral("sex"), QStringLiteral("sáb"),
                    QStringLiteral("dom")},
      longDayNames{QStringLiteral("segunda-feira"), QStringLiteral("terça-feira"),
                   QStringLiteral("quarta-feira"), QStringLiteral("quinta-feira"),
                   QStringLiteral("sexta-feira"), QStringLiteral("sábado"),
                   QStringLiteral("domingo")}
{
}

FormatSettings FormatSettings::brazilian()
{
    return fromLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

FormatSettings FormatSettings::fromLocale(const QLocale &locale)
{
    FormatSettings s;
    s.decimalSeparator = firstChar(locale.decimalPoint(), QLatin1Char('.'));
    s.thousandSeparator = firstChar(locale.groupSeparator(), QLatin1Char(','));
    return s;
}

FormatSettings FormatSettings::fromEnvironment()
{
    const QByteArray wanted = qgetenv("BALANCA_LOCALE").trimmed();
    if (!wanted.isEmpty()) {
        const QString name = QString::fromLatin1(wanted);
        // These names are matched before the QLocale lookup, because the check below would discard
        // them as unknown. Asking for C here therefore gives point decimals, while a C system
        // locale ends in the Brazilian settings.
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return fromLocale(QLocale::c());
        const QLocale locale(name);
        // QLocale turns an unknown name into the C locale: ignore such a value.
        if (locale.language() != QLocale::C)
            return fromLocale(locale);
    }
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
        return brazilian();
    return fromLocale(system);
}

const FormatSettings &FormatSettings::current()
{
    std::optional<FormatSettings> &slot = currentSlot();
    if (!slot)
        slot = fromEnvironment();
    return *slot;
}

void FormatSettings::setCurrent(const FormatSettings &settings)
{
    // References returned earlier by current() stay valid and show the new values, since the
    // assignment reuses the same slot.
    currentSlot() = settings;
}

} // namespace fmt

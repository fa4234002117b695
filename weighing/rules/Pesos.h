#pragma once
// Weights as the weighing keeps them: kilograms, 0 or empty meaning not taken.
#include <QDateTime>

#include <optional>

namespace regras {

// The net is always gross minus tare (with the tare alone it is minus the tare).
inline double liquido(double bruto, double tara) { return bruto - tara; }

// The net means something only once both weights exist.
inline bool temLiquido(double bruto, double tara) { return bruto != 0 && tara != 0; }

// A weight as read and as it stands: empty and 0 differ, a change of empty to empty does not.
inline bool mesmoPeso(const std::optional<double> &a, const std::optional<double> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || *a == *b;
}

// Which of two weights was taken first, by their dates: an empty date counts as earlier than any
// date, and two empty dates as neither earlier.
inline bool anterior(const QDateTime &a, const QDateTime &b)
{
    return !a.isValid() ? b.isValid() : (b.isValid() && a < b);
}

} // namespace regras

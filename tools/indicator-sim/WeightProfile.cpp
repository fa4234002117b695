/*
 * Turns profile settings into a list of segments, each with a frame count, and walks it one
 * reading per call. Settings must pass checkProfile() before the constructor sees them. next()
 * then computes each weight from its place in the current segment, with seeded noise, and wraps to
 * the first segment after the last.
 */
#include "WeightProfile.h"

#include <cmath>

namespace sim {

namespace {

// At 10 frames per second 1.5 s gives 15 frames; 0.01 s rounds to 0 but is raised to 1. Only a
// time of zero or less gives none.
qint64 framesFor(double seconds, double rate)
{
    return seconds <= 0 ? 0 : qMax<qint64>(1, qint64(std::llround(seconds * rate)));
}

} // namespace

QString checkProfile(const ProfileSettings &s)
{
    // The negated comparisons also refuse NaN, which fails every comparison.
    if (!(s.rate > 0 && s.rate <= 1000))
        return QStringLiteral("the rate goes from above 0 to 1000 frames per second");
    if (!(s.rampSeconds >= 0 && s.settleSeconds >= 0 && s.plateauSeconds >= 0))
        return QStringLiteral("times cannot be negative");
    if (!(s.jitter >= 0))
        return QStringLiteral("the jitter cannot be negative");
    if (!(s.increment > 0))
        return QStringLiteral("the increment must be above 0");
    if (s.weights.isEmpty())
        return QStringLiteral("at least one plateau weight is needed");
    for (double w : s.weights)
        if (!(w >= 0 && w < 1e9))
            return QStringLiteral("plateau weights go from 0 to below 1e9 kg");
    if (s.kind == ProfileSettings::Kind::Truck
        && framesFor(s.rampSeconds, s.rate) + framesFor(s.settleSeconds, s.rate) + framesFor(s.plateauSeconds, s.rate) == 0)
        return QStringLiteral("ramp, settle and plateau times cannot all be 0");
    return {};
}

WeightProfile::WeightProfile(const ProfileSettings &s) : m_s(s), m_state(s.seed ^ 0x9E3779B97F4A7C15ull)
{
    if (m_s.kind == ProfileSettings::Kind::Steady) {
        m_segments.append({Kind::Hold, m_s.weights.first(), m_s.weights.first(),
                           qMax<qint64>(1, framesFor(m_s.plateauSeconds, m_s.rate))});
    } else {
        double previous = 0;
        addStop(0);
        for (double w : m_s.weights) {
            m_segments.append({Kind::Ramp, previous, w, framesFor(m_s.rampSeconds, m_s.rate)});
            addStop(w);
            previous = w;
        }
        // With the default times and weights a run has 95 + 2 * (40 + 95) + 40 = 405 frames, or
        // 500 with the closing stop.
        m_segments.append({Kind::Ramp, previous, 0, framesFor(m_s.rampSeconds, m_s.rate)});
        if (m_s.once)
            addStop(0);
    }
    // next() divides by the frame count, so empty segments must go.
    m_segments.removeIf([](const Segment &g) { return g.frames == 0; });
    for (const Segment &g : m_segments)
        m_framesPerRun += g.frames;
}

void WeightProfile::addStop(double weight)
{
    m_segments.append({Kind::Settle, weight, weight, framesFor(m_s.settleSeconds, m_s.rate)});
    m_segments.append({Kind::Hold, weight, weight, framesFor(m_s.plateauSeconds, m_s.rate)});
}

double WeightProfile::noise(double amplitude)
{
    // splitmix64: small, and the same sequence everywhere for one seed.
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits, scaled by 2^-53, fit a double exactly.
    const double unit = double(z >> 11) * (1.0 / 9007199254740992.0); // [0, 1)
    return (unit * 2 - 1) * amplitude;
}

double WeightProfile::rounded(double w) const
{
    // With increment 10, 14806 becomes 14810; noise below zero shows as 0.
    return qMax(0.0, std::round(w / m_s.increment) * m_s.increment);
}

Reading WeightProfile::next()
{
    if (m_segments.isEmpty())
        return {};
    const Segment &g = m_segments.at(m_segment);
    const double step = double(m_inSegment + 1) / double(g.frames);
    Reading r;
    switch (g.kind) {
    case Kind::Ramp:
        r = {rounded(g.from + (g.to - g.from) * step + noise(m_s.jitter)), false};
        break;
    case Kind::Settle:
        // Over 15 frames a jitter of 30 shrinks from 28 to 0.
        r = {rounded(g.to + noise(m_s.jitter * (1 - step))), false};
        break;
    case Kind::Hold:
        r = {rounded(g.to), true};
        break;
    }
    ++m_sent;
    if (++m_inSegment >= g.frames) {
        m_inSegment = 0;
        m_segment = (m_segment + 1) % m_segments.size();
    }
    return r;
}

} // namespace sim

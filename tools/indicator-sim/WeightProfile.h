#pragma once
// The weights the simulated indicator shows, one reading per frame.
//
// truck   the empty scale, then for each plateau weight a ramp up (or down) to it and a stop on it,
//         then a ramp back to empty; and again. Each stop first settles (the jitter dies away,
//         unstable) and then holds the exact weight, stable, for the plateau time. Ramps carry the
//         jitter and are unstable. With once(), the run ends on a last empty stop.
// steady  the first plateau weight, stable, on every frame.
// Weights are rounded to the increment and never negative. The same settings and seed give the
// same readings.
#include "Frames.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace sim {

struct ProfileSettings {
    enum class Kind { Truck, Steady };
    Kind kind = Kind::Truck;
    double rate = 10;          // frames per second
    double rampSeconds = 4;
    double settleSeconds = 1.5;
    double plateauSeconds = 8; // stable time of each stop
    double jitter = 30;        // kg, amplitude of the noise while moving
    QList<double> weights = {14800, 45200};
    double increment = 10;     // kg per indicator division
    std::uint64_t seed = 1;
    bool once = false;
};

// Empty when the settings are usable, otherwise what is wrong with them.
QString checkProfile(const ProfileSettings &s);

class WeightProfile {
public:
    explicit WeightProfile(const ProfileSettings &s);

    Reading next();
    // Frames of one run (what --once sends); the truck profile repeats after it.
    qint64 framesPerRun() const { return m_framesPerRun; }
    qint64 framesSent() const { return m_sent; }

private:
    enum class Kind { Ramp, Settle, Hold };
    struct Segment {
        Kind kind;
        double from;
        double to;
        qint64 frames;
    };

    double noise(double amplitude);
    double rounded(double w) const;
    void addStop(double weight);

    ProfileSettings m_s;
    QList<Segment> m_segments;
    qint64 m_framesPerRun = 0;
    qsizetype m_segment = 0;
    qint64 m_inSegment = 0;
    qint64 m_sent = 0;
    std::uint64_t m_state;
};

} // namespace sim

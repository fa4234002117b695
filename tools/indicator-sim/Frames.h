#pragma once
// Indicator frames as the simulator sends them.
//
// generic  fixed positions, counted from 1 with the start character (when there is one) at 1:
//          start character, stability character, weight digits, end character, blanks elsewhere.
//          Default: STX 'D'/'I' dddddd CR, the layout of the demo scale parameters (start 2, end 13,
//          stability at 2, weight at 3, six digits, no decimals, 'D' = stable).
// toledo   continuous output: STX, status bytes A B C, six weight digits, six tare digits, CR.
//          Status bytes are 0x30 plus flags: A holds the number of decimals in bits 0-2; B has
//          bit 1 for a negative weight and bit 3 for motion; C has none. So a stable gross weight
//          shows '0' in B and a weight in motion '8'. The model routine reads it with start 2,
//          end 13, weight at offset 4 (six digits), stability at offset 2 equal to "0".
// lider    STX, six weight digits, stability character ('E' stable, 'I' unstable), ETX. The
//          model routine reads it with start 2, end 3, weight at offset 1 (six digits), stability
//          at offset 7 equal to "E".
// Weights are written in units of 10^-decimals kg, rounded; a weight that does not fit the digits
// shows all nines.
#include <QByteArray>
#include <QString>

namespace sim {

struct Reading {
    double weight = 0;
    bool stable = false;
};

enum class Format { Generic, Toledo, Lider };

struct GenericLayout {
    int startCode = 2; // 0: no start character
    int endCode = 13;  // 0: no end character
    int weightPosition = 3;
    int weightSize = 6;
    int stabilityPosition = 2; // 0: no stability character
    char stableChar = 'D';
    char unstableChar = 'I';
    int length = 0; // positions before the end character; 0: just enough for the fields
};

struct FrameSettings {
    Format format = Format::Generic;
    GenericLayout generic;
    int decimals = 0;
    char liderStable = 'E';
    char liderUnstable = 'I';
    double tare = 0; // toledo tare field
};

// Empty when the layout is usable, otherwise what is wrong with it.
QString checkLayout(const GenericLayout &layout);

QByteArray genericFrame(const GenericLayout &layout, int decimals, const Reading &r);
QByteArray toledoFrame(int decimals, const Reading &r, double tare = 0);
QByteArray liderFrame(char stableChar, char unstableChar, int decimals, const Reading &r);
QByteArray frame(const FrameSettings &s, const Reading &r);

} // namespace sim

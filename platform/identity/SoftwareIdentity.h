#pragma once
// Which build of the weighing software is running: its version and the SHA-256 of the module's
// binary as loaded, against the checksum the build recorded beside it (<module>.sha256). What an
// inspector compares with the approved build; stored with every weight of the trail.
#include <QString>

namespace identity {

struct SoftwareIdentity {
    QString version;         // the build's version
    QString modulePath;      // the binary the code runs from
    QString sha256;          // of that binary, as it is now; empty when unreadable
    QString referenceSha256; // recorded at build beside it; empty when there is none
    // The binary is the one its build recorded.
    bool confirmed() const { return !sha256.isEmpty() && sha256 == referenceSha256; }
};

// The identity of the binary at modulePath, for the given version.
SoftwareIdentity compute(const QString &modulePath, const QString &version);

// The running module's identity, computed once per process.
const SoftwareIdentity &current();

} // namespace identity

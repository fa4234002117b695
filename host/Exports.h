#pragma once
// The module's three entry points, called by the host in this order: DBSync (once per session
// hand-over), Ex_F_Balancao (each time the operator opens the weighbridge screen), LibExit.
// The second argument of DBSync is a pointer to the host's open QSqlDatabase.
// The library is built with hidden visibility: these three are all it exports.
#define BALANCA_EXPORT __attribute__((visibility("default")))

extern "C" {
BALANCA_EXPORT void DBSync(void *ignorado1, void *handle, void *ignorado3);
BALANCA_EXPORT void Ex_F_Balancao(void *ignorado, bool modal);
BALANCA_EXPORT void LibExit();
}

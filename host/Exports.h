#pragma once
// The module's three entry points, called by the host in this order: DBSync (once per session
// hand-over), Ex_F_Balancao (each time the operator opens the weighbridge screen), LibExit.
// The second argument of DBSync is a pointer to the host's open QSqlDatabase.
extern "C" {
void DBSync(void *ignorado1, void *handle, void *ignorado3);
void Ex_F_Balancao(void *ignorado, bool modal);
void LibExit();
}

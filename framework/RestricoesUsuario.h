#pragma once
// The session user's insert, update and delete restrictions, read from the session package each
// time a list screen is shown or a detail screen is asked to insert or alter.

struct RestricoesUsuario {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// One statement on a temporary query on "Data_Base"; database errors pass on.
RestricoesUsuario LeRestricoesUsuario();

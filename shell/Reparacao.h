#pragma once

#include "platform/Valor.h"

// Saved players come back from a file that anything may have touched. A record is mended
// field by field so that the games always find a list of scores where they expect one, and
// every mend is reported so that the file as it was can be kept.
struct Reparacao {
    ListaPtr lista;        // the mended saved form, or null when the record is skipped
    bool mudou = false;    // something was mended or dropped
    QString motivo;        // why it was skipped, for the debug log
};

Reparacao reparaRegisto(const Valor &registo, bool convidado);
// A record with a name that can be shown is a player's; the guest's has none.
bool temNome(const Valor &registo);

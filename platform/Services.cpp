/*
 * Hands out three shared pointers that install() replaces together. It takes no ownership: the
 * objects must outlive their use, and install() must precede the first getter.
 */
#include "platform/Services.h"

#include <QtGlobal>

namespace {
Scheduler *g_scheduler = nullptr;
Random *g_random = nullptr;
Sound *g_sound = nullptr;
}

Scheduler &Services::scheduler()
{
    Q_ASSERT(g_scheduler);
    return *g_scheduler;
}

Random &Services::random()
{
    Q_ASSERT(g_random);
    return *g_random;
}

Sound &Services::sound()
{
    Q_ASSERT(g_sound);
    return *g_sound;
}

void Services::install(Scheduler *scheduler, Random *random, Sound *sound)
{
    g_scheduler = scheduler;
    g_random = random;
    g_sound = sound;
}

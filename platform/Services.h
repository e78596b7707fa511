#pragma once

class Scheduler;
class Random;
class Sound;

// The services behind the shared classes, set once at start-up and replaced by fakes in tests.
struct Services {
    static Scheduler &scheduler();
    static Random &random();
    static Sound &sound();
    static void install(Scheduler *scheduler, Random *random, Sound *sound);
};

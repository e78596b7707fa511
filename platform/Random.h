#pragma once

#include <QtGlobal>
#include <random>

// The one source of chance: seeded in tests and by --seed, so that a run can be replayed.
class Random {
public:
    explicit Random(quint64 seed = 1) : m_engine(seed) {}
    void seed(quint64 s) { m_engine.seed(s); }
    // Uniform in [0, 1).
    double real() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

#include "SampleRandom.h"

#include "Corvelan.Exceptions.h"

#include <atomic>
#include <chrono>
#include <random>

namespace {

__extension__ typedef unsigned __int128 UInt128;

std::mt19937_64& Engine() {
    static std::mt19937_64 engine;
    return engine;
}

std::optional<quint64>& FixedSeed() {
    static std::optional<quint64> seed;
    return seed;
}

// A bijection that spreads every input bit over the whole result.
quint64 SplitMix64(quint64 value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

quint64 ClockSeed() {
    static std::atomic<quint64> seedings{0};
    const auto ticks =
        static_cast<quint64>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return SplitMix64(ticks ^ SplitMix64(++seedings));
}

} // namespace

namespace SampleRandom {

int DrawBelow(int n) {
    if (n <= 0) throw Exception(QStringLiteral("A random draw needs a positive bound, not %1").arg(n));
    // Multiply and shift, rejecting the few products that would favour low results.
    const auto bound = static_cast<quint64>(n);
    UInt128 product = static_cast<UInt128>(Engine()()) * bound;
    if (static_cast<quint64>(product) < bound) {
        const quint64 threshold = (0 - bound) % bound;
        while (static_cast<quint64>(product) < threshold)
            product = static_cast<UInt128>(Engine()()) * bound;
    }
    return static_cast<int>(product >> 64);
}

void Reseed() {
    Engine().seed(FixedSeed() ? *FixedSeed() : ClockSeed());
}

void FixSeed(std::optional<quint64> seed) {
    FixedSeed() = seed;
}

} // namespace SampleRandom

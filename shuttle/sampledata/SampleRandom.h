#pragma once

#include <QtGlobal>

#include <optional>

// The one pseudo-random source of the sample data, shared by the whole process: the
// generator of invented persons and the steps that fill tables draw from it in turn.
namespace SampleRandom {

// A uniform integer from 0 to n - 1; n must be positive.
int DrawBelow(int n);
// Seeds the source again: from the fixed seed while one is set, otherwise from a
// high-resolution clock mixed with a counter, so two seedings never give one sequence.
void Reseed();
// For tests: every later Reseed uses this seed; none returns to the clock.
void FixSeed(std::optional<quint64> seed);

} // namespace SampleRandom

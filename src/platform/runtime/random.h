// The program's pseudo-random generator: seeded from the clock, and a counter of the 32-bit
// halves of its draws used since. A call of Random takes one half when its bound fits in one
// and the next whole draw (two halves, after skipping a lone one) when it does not
// (random_draw::PlanFor); a rejected draw is replaced without moving the counter.
#pragma once

#include "platform/runtime/random_draw.h"

#include <cstdint>

// Seeds from the low 32 bits of a high-resolution monotonic clock.
void Randomize();

// Seeds with a given value; for tests and for reproducing a run.
void RandomizeWith(std::uint32_t seed);

// A whole number in [0, bound), exactly uniform; 0 for bound 0. Needs bound <= 2^32.
std::uint64_t Random(std::uint64_t bound);

// Where the generator stands: the key of the current seed and the position of the next half.
struct TRandomPosition {
    std::uint64_t key;
    random_draw::THalfIndex next;
};

TRandomPosition CurrentRandomPosition();

// Moves past halves that a sampler drew itself from CurrentRandomPosition().
void SkipRandom(std::uint64_t halves);

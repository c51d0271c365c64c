// A high-resolution clock's reading, for seeding the random generator: only its low bits, which
// change fastest, matter.
#pragma once

#include <cstdint>

// The ticks of the finest monotonic clock the system offers, from an arbitrary start.
std::uint64_t ClockTicks();

// The fast way to throw a run's points: the same draws, count, pixels, last point and generator
// position as ThrowPointsOneByOne, with the points drawn in vector registers and split into
// chunks over a few threads. The threads live only inside the call, which returns when the
// whole run is done, so the run stays one step of the click as before.
#pragma once

#include "estimate/instruction_set.h"

#include <cstdint>

class TCanvas;

// How many threads a run of `points` points is worth on `cores` cores: one, the calling thread,
// unless every thread gets enough points to repay its start.
unsigned ThreadsFor(std::int64_t points, unsigned cores);

// Throws PointCount points of radius Radius on the canvas, on `threads` threads (the calling
// one included), with the block loop of `set`, which must be one that CanRun accepts.
void ThrowPointsFast(TCanvas& canvas, TInstructionSet set, unsigned threads);

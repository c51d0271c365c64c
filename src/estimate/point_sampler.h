// Throwing the run's points: N draws of x and y on the lattice -r .. r - 1, each drawn in black
// and counted when it lies on or inside the circle of radius r.
#pragma once

#include "estimate/sampler/block_draw.h"
#include "estimate/throw_outcome.h"

#include <cstdint>

class TCanvas;

// The plain loop, one Random call per coordinate and one pixel per point: the reference every
// faster sampler must match in the count, the pixels, the last point and the generator. Throws
// `count` points (none when count <= 0) of the square of half side r.
TThrowOutcome ThrowPointsOneByOne(TCanvas& canvas, std::int64_t halfSide, std::int32_t count);

// The same with the fast sampler, from where the generator stands, leaving it past the points
// as the plain loop does. The generator must stand on a whole draw, as it does after seeding
// and after any whole number of points.
TThrowOutcome ThrowPointsFastOn(TCanvas& canvas, TDrawBlock drawBlock, unsigned threads,
                                std::int64_t halfSide, std::int32_t count);

// The run's step: throws `count` points of the radius r (a negative one samples as its
// magnitude does) with the fast sampler on the widest instruction set and as many threads as
// they are worth on the processors the process may use.
TThrowOutcome ThrowPoints(TCanvas& canvas, std::int32_t r, std::int32_t count);

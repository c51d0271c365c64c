// The fast way to throw a run's points: the same draws, count, pixels and last point as one
// Random call per coordinate, with the points drawn in vector registers and split into chunks
// over a few threads. The threads live only inside the call, which returns when the whole run
// is done, so the run stays one step of the click as before. It reads and writes nothing but
// its arguments and its result.
//
// The way a point goes, step by step, and the file of each step, in src/estimate/sampler/ but for
// the last, the run's step in src/estimate/:
//   plan    block_draw.h       BlockParamsFor(r), from random_draw.h's PlanFor(2r): whether a
//                              coordinate takes a half or a whole draw, the rejection threshold,
//                              whether points can leave the picture
//   share   fast_sampler.cpp   the run cut into chunks of 8192 points (point_chunk.h), taken by
//                              the threads one at a time; their tallies merged at the end
//   stream  point_chunk.cpp    each block of 256 points starts at the counter of its first draw
//                              (random_draw.h: FirstDrawOf, CounterOf)
//   block   block_kernel.h     the instruction set's copy (block_draw.cpp picks it; *_lanes.h
//                              are its registers) mixes the counters, maps the draws to 0 .. 2r-1
//                              with 32-bit products and counts the points inside the circle
//   doubt   block_kernel.h     RejectsXOrY (a word's lowest products, then each point of a word
//                              it flags, exact) or MayRejectAny (the whole block) flags the
//                              points that may hold a draw Random rejects
//   settle  point_chunk.cpp    SettleDoubtful works those out again with random_draw's PointAt,
//                              replacements from the side stream, and corrects the count
//   mark    point_chunk.cpp    MarkPixels sets the block's pixels in the mask (pixel_hits.h);
//                              a chunk that starts with every pixel the square reaches set
//                              marks none
//   paint   point_sampler.cpp  the merged mask painted once; the generator moved past the points
#pragma once

#include "estimate/sampler/block_draw.h"
#include "estimate/sampler/pixel_hits.h"
#include "estimate/throw_outcome.h"
#include "platform/runtime/random_draw.h"

#include <cstdint>

// How many threads a run of `points` points is worth on `cores` cores: one, the calling thread,
// unless every thread gets enough points to repay its start.
unsigned ThreadsFor(std::int64_t points, unsigned cores);

struct TFastThrow {
    TThrowOutcome outcome;
    TPixelHits hits;
};

// Throws points 0 .. count - 1 of the stream with `drawBlock` on `threads` threads, the calling
// one included. The stream starts on a whole draw, and every point takes whole draws.
TFastThrow ThrowPointsFast(TDrawBlock drawBlock, unsigned threads,
                           const random_draw::TPointStream& stream, std::uint64_t count);

// Drawing one block of points: the generator's draws for x and y of kBlockPoints consecutive
// points, mapped to [0, 2r) and counted against the circle. One copy for each instruction set,
// each in a file of its own compiled for that set; point_chunk.cpp picks one at run time.
#pragma once

#include <cstdint>

inline constexpr int kBlockPoints = 256;

struct TBlockShape {
    std::uint64_t bound; // 2r, 1 .. 2^32
    std::uint64_t r;     // up to 2^31
    std::uint64_t rr;    // r^2, up to 2^62
};

// The mapped draws of each point, x and y; values below 2^32.
struct TBlockValues {
    std::uint32_t x[kBlockPoints];
    std::uint32_t y[kBlockPoints];
};

struct TBlockOutcome {
    std::uint32_t inside; // points of the block on or inside the circle
    // Some draw may be one that Random rejects: the values and the count are then not to be
    // trusted and the block must be drawn again exactly.
    bool doubtful;
    bool onPicture; // some point may lie on the picture
};

// Draws the block whose first draw has the counter key + (index + 1) * gamma: the x draws of
// its points at even steps of gamma from there, the y draws at odd steps.
TBlockOutcome DrawBlockPlain(std::uint64_t counter, const TBlockShape& shape, TBlockValues& values);
#if MCPI_X86_KERNELS
TBlockOutcome DrawBlockAvx2(std::uint64_t counter, const TBlockShape& shape, TBlockValues& values);
TBlockOutcome DrawBlockAvx512(std::uint64_t counter, const TBlockShape& shape,
                              TBlockValues& values);
#endif

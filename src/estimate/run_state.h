// What the runs keep between them. All zero at program start; only Radius carries meaning from
// one run to the next: it says which square the next run must wipe.
#pragma once

#include <cstdint>

extern std::int32_t Radius;      // r of the latest run whose radius text was accepted
extern std::int32_t PointCount;  // N of the current run
extern std::int32_t InsideCount; // k, the points found on or inside the circle
extern double PointX;            // the latest point, always a whole number
extern double PointY;

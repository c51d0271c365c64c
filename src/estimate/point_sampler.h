// Throwing the points: PointCount draws of x and y on the lattice -r .. r - 1, each drawn in
// black and counted when it lies on or inside the circle of radius r.
#pragma once

class TCanvas;

// The plain loop, one Random call per coordinate and one pixel per point: the reference every
// faster sampler must match in the count, the pixels, the last point and the generator.
void ThrowPointsOneByOne(TCanvas& canvas);

// The sampler the runs use; draws and counts exactly as ThrowPointsOneByOne does.
void ThrowPoints(TCanvas& canvas);

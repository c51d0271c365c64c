// The run state's variables, all zero at program start (see run_state.h).
#include "estimate/run_state.h"

std::int32_t Radius = 0;
std::int32_t PointCount = 0;
std::int32_t InsideCount = 0;
double PointX = 0;
double PointY = 0;

// The floating-point unit as the program's start-up leaves it: extended precision (a 64-bit
// significand) and rounding to nearest. Linux starts a program so, but Windows starts its x87
// unit with a 53-bit significand, so the Windows start-up calls this first.
#pragma once

// Sets the calling thread's x87 unit (where the processor has one) to a 64-bit significand, and
// both it and the vector unit to round to nearest; the run's worker threads do no floating-point
// arithmetic. The exceptions stay masked, as Linux leaves them: the run checks for its one
// invalid operation, 0 / 0, itself and raises EInvalidOp.
void SetExtendedPrecision();

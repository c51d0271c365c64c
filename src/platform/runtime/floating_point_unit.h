// The floating-point unit as the program's start-up leaves it: extended precision (a 64-bit
// significand) and rounding to nearest. Linux starts every process so, but Windows starts a
// thread's x87 unit with a 53-bit significand, so the Windows start-up calls this first.
#pragma once

// Sets the x87 unit (where the processor has one) to a 64-bit significand, and both it and the
// vector unit to round to nearest. Their exceptions stay masked, as Linux leaves them: the run
// checks for its one invalid operation, 0 / 0, itself and raises EInvalidOp.
void SetExtendedPrecision();

// Result text: the general format with 15 significant digits, fixed notation for decimal
// exponents -3..15 and scientific otherwise, with the current decimal separator.
#pragma once

#include <string>

std::string FloatToStr(long double value);

// Result text: the general format with 15 significant digits, fixed notation for decimal
// exponents -3..15 and scientific otherwise ("1E-5", "1E15"), with the current decimal
// separator. Zero of either sign is "0"; infinities and NaN are "Inf", "-Inf" and "NaN".
#pragma once

#include <string>

std::string FloatToStr(long double value);

// The application's title, which captions the error box: the executable's file name up to its
// first full stop, every letter after the first in lower case. Letters of the Latin, Greek and
// Cyrillic scripts are lowered; any other character stays as it is. UTF-8 in and out.
#pragma once

#include <string>
#include <string_view>

std::string ApplicationTitle(std::string_view executableFileName);

// How a fuzz target reports a broken rule: it prints the rule and aborts, so that libFuzzer
// saves the input that broke it as a crash artifact.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

[[noreturn]] inline void FuzzFail(std::string_view rule, std::string_view detail = {}) {
    std::fprintf(stderr, "broken rule: %.*s\n  %.*s\n", static_cast<int>(rule.size()), rule.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void FuzzCheck(bool holds, std::string_view rule, std::string_view detail = {}) {
    if (!holds)
        FuzzFail(rule, detail);
}

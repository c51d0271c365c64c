// The block loop's lane operations (block_kernel.h) on plain 64-bit integers, one point a lane
// and one lane: the path for processors without the wider sets, and for other architectures.
//
// The type sits in an unnamed namespace: every source that instantiates the block loop over it
// gets its own copy, compiled with that source's instruction set, and no two copies meet when
// the program is linked.
#pragma once

#include <algorithm>
#include <cstdint>

namespace {

struct TPlainLanes {
    using Reg = std::uint64_t;
    static constexpr int kLanes = 1;
    static constexpr bool kDoubtsByWord = false;

    static Reg Broadcast(std::uint64_t v) { return v; }
    static Reg Steps(std::uint64_t first, std::uint64_t) { return first; }
    static Reg Add(Reg a, Reg b) { return a + b; }
    static Reg Sub(Reg a, Reg b) { return a - b; }
    static Reg Xor(Reg a, Reg b) { return a ^ b; }
    template <int n>
    static Reg ShiftLeft(Reg a) {
        return a << n;
    }
    template <int n>
    static Reg ShiftRight(Reg a) {
        return a >> n;
    }
    static Reg MulLow64(Reg a, Reg b) { return a * b; }
    static Reg MulLow32(Reg a, Reg b) {
        return Reg{static_cast<std::uint32_t>(a)} * static_cast<std::uint32_t>(b);
    }
    static Reg MulSigned32(Reg a, Reg b) {
        const std::int64_t product =
            std::int64_t{static_cast<std::int32_t>(a)} * static_cast<std::int32_t>(b);
        return static_cast<Reg>(product);
    }
    static Reg Sub32(Reg a, Reg b) {
        return static_cast<std::uint32_t>(static_cast<std::uint32_t>(a) -
                                          static_cast<std::uint32_t>(b));
    }
    static Reg Min32(Reg a, Reg b) {
        const auto low = std::min(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b));
        const auto high =
            std::min(static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b >> 32));
        return Reg{high} << 32 | low;
    }
    static Reg AddOneIfAbove(Reg count, Reg a, Reg b) { return count + (a > b); }
    static Reg AddOneIfAboveSigned(Reg count, Reg a, Reg b) {
        return count + (static_cast<std::int64_t>(a) > static_cast<std::int64_t>(b));
    }
    static std::uint64_t Sum(Reg a) { return a; }
    static bool AnyLowHalfZero(Reg a) { return static_cast<std::uint32_t>(a) == 0; }
    static std::uint32_t LowHalvesBelow(Reg a, std::uint32_t limit) {
        return static_cast<std::uint32_t>(a) < limit;
    }
    static void Store(std::uint64_t* to, Reg a) { *to = a; }
};

} // namespace

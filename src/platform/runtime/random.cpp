// The generator's one piece of state, its key and position, moved by Random and SkipRandom; the
// arithmetic is random_draw's.
#include "platform/runtime/random.h"

#include "platform/runtime/random_draw.h"
#include "platform/system/clock_ticks.h"

#include <cassert>

namespace {
TRandomPosition generator{random_draw::KeyOf(0), {0}};
}

void Randomize() {
    RandomizeWith(static_cast<std::uint32_t>(ClockTicks()));
}

void RandomizeWith(std::uint32_t seed) {
    generator = {random_draw::KeyOf(seed), {0}};
}

std::uint64_t Random(std::uint64_t bound) {
    assert(bound <= random_draw::kMaxBound);
    const random_draw::TBounded drawn =
        random_draw::BoundedDraw(generator.key, generator.next, random_draw::PlanFor(bound));
    generator.next = drawn.next;
    return drawn.value;
}

TRandomPosition CurrentRandomPosition() {
    return generator;
}

void SkipRandom(std::uint64_t halves) {
    generator.next = generator.next + halves;
}

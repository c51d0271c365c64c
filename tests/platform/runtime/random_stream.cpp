// Writes the generator's raw draws to standard output, draw 0, 1, 2, ... of a seed's stream,
// each as 8 little-endian bytes, for a statistical test suite to read until it has enough. Read
// as 32-bit words, the same bytes are the stream's halves in order, as Random takes them.
// Usage: random_stream [seed]
#include "platform/runtime/random_draw.h"

#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const auto seed = static_cast<std::uint32_t>(argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 1);
    // A reader that has had enough closes the pipe: the failed write below then ends the stream
    // with success, where the signal would kill it and fail the test's pipeline.
    std::signal(SIGPIPE, SIG_IGN);
    const std::uint64_t key = random_draw::KeyOf(seed);
    std::array<unsigned char, 8 * 4096> buffer;
    for (std::uint64_t index = 0;;) {
        for (std::size_t at = 0; at < buffer.size(); at += 8, ++index) {
            const std::uint64_t draw = random_draw::Draw(key, {index});
            for (std::size_t byte = 0; byte < 8; ++byte)
                buffer[at + byte] = static_cast<unsigned char>(draw >> (8 * byte));
        }
        if (std::fwrite(buffer.data(), 1, buffer.size(), stdout) != buffer.size())
            return 0; // the reader has had enough
    }
}

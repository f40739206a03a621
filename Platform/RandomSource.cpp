/*
 * Gives each thread its own Mersenne Twister seeded from the kernel, and reseeds it when a fork
 * counter shows that the process is a new child.
 */
#include "Platform/RandomSource.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <pthread.h>
#include <random>
#include <sys/random.h>
#include <system_error>

namespace Platform {

namespace {

std::atomic<unsigned> forkGeneration = 0;

void countFork() {
    forkGeneration.fetch_add(1, std::memory_order_relaxed);
}

// Blocks only until the kernel's pool is first initialised, early at boot.
void fillFromSystem(void* bytes, std::size_t size) {
    auto* at = static_cast<unsigned char*>(bytes);
    while (size > 0) {
        const ssize_t got = ::getrandom(at, size, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        // getrandom may deliver fewer bytes than asked, so the loop continues behind those
        // received.
        at += got;
        size -= static_cast<std::size_t>(got);
    }
}

std::mt19937_64 seededGenerator() {
    // The generator's state is 312 words of 64 bits, so 624 words of 32 bits, 2496 bytes, are
    // drawn.
    std::array<std::uint32_t, std::mt19937_64::state_size * 2> seed{};
    fillFromSystem(seed.data(), sizeof seed);
    std::seed_seq sequence(seed.begin(), seed.end());
    return std::mt19937_64(sequence);
}

struct ThreadGenerator {
    std::mt19937_64 generator = seededGenerator();
    unsigned generation = forkGeneration.load(std::memory_order_relaxed);
};

} // namespace

std::uint64_t RandomSource::next() {
    // Registered once per process. The handler runs in the child, whose copied generator then
    // holds an older generation than the counter and is reseeded before use.
    static const int registered = ::pthread_atfork(nullptr, nullptr, countFork);
    (void)registered;
    thread_local ThreadGenerator thread;
    const unsigned generation = forkGeneration.load(std::memory_order_relaxed);
    if (thread.generation != generation) {
        thread.generator = seededGenerator();
        thread.generation = generation;
    }
    return thread.generator();
}

} // namespace Platform

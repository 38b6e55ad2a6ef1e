#pragma once

// Fast deterministic pseudo-random numbers for the benchmark data (splitmix64): the same seed gives the
// same sequence on every machine and run.

#include <cstdint>

namespace BenchRandom {

// Advances state and returns the next 64-bit value.
inline std::uint64_t next(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A seed derived from several numbers (file index, segment index, version variant).
inline std::uint64_t mix(std::uint64_t a, std::uint64_t b, std::uint64_t c = 0, std::uint64_t d = 0)
{
    std::uint64_t state = a * 0xD6E8FEB86659FD93ULL + b;
    next(state);
    state ^= c * 0xA0761D6478BD642FULL;
    next(state);
    state ^= d * 0xE7037ED1A0B428DBULL;
    return next(state);
}

// A value in [0, bound).
inline std::uint32_t below(std::uint64_t& state, std::uint32_t bound)
{
    return static_cast<std::uint32_t>((next(state) >> 32) * bound >> 32);
}

} // namespace BenchRandom

/*
 * Steps a 64-bit state and scrambles its previous value into 32 bits, which Random reduces to a
 * range without bias.
 */
#include "random.h"

namespace colony {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL; // odd: one fixed stream
} // namespace

Pcg32Random::Pcg32Random(std::uint64_t seed) {
    // Stepping before and after adding the seed mixes it into the state before the first draw.
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Pcg32Random::Next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<std::uint32_t>(old >> 59U);
    // The mask keeps the left shift at 0 when rot is 0; a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31U));
}

std::int32_t Pcg32Random::Random(std::int32_t n) {
    if (n <= 0) {
        return 0;
    }
    const auto bound = static_cast<std::uint32_t>(n);
    // 2^32 mod bound: draws below it would favour the small results.
    const std::uint32_t threshold = (0U - bound) % bound;
    // For n = 10 the threshold is 6: draws 0 to 5 are repeated, leaving a multiple of 10 values.
    for (;;) {
        const std::uint32_t r = Next();
        if (r >= threshold) {
            return static_cast<std::int32_t>(r % bound);
        }
    }
}

} // namespace colony

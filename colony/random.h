// The one source of random numbers. The game draws through Random(n) only, so a scripted
// source (the tests') can replace it and any game replays from its seed and the player's actions.
#pragma once

#include <cstdint>

namespace colony {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to n - 1; 0 for n of 0 or less.
    virtual std::int32_t Random(std::int32_t n) = 0;
};

// PCG32 (XSH RR) with rejection of the biased tail: the same seed gives the same numbers on
// every platform and standard library.
class Pcg32Random final : public RandomSource {
public:
    explicit Pcg32Random(std::uint64_t seed);
    std::int32_t Random(std::int32_t n) override;
    std::uint32_t Next();

    // The whole state of the generator: set back, it draws the same numbers from there on.
    std::uint64_t State() const { return state_; }
    void SetState(std::uint64_t state) { state_ = state; }

private:
    std::uint64_t state_ = 0;
};

} // namespace colony

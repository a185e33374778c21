// The one source of random numbers. The game draws through Random(n) only, so a scripted
// source (the tests') can stand in for it and any game replays from its seed and the player's
// actions. Its state is kept with the colony (ColonyState::randomState).
#pragma once

#include <cstdint>

namespace colony {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to n - 1; 0 for n of 0 or less.
    virtual std::int32_t Random(std::int32_t n) = 0;
    // The whole state of the source: set back, it draws the same numbers from there on.
    virtual std::uint64_t State() const = 0;
    virtual void SetState(std::uint64_t state) = 0;
};

// PCG32 (XSH RR) with rejection of the biased tail: the same seed gives the same numbers on
// every platform and standard library.
class Pcg32Random final : public RandomSource {
public:
    explicit Pcg32Random(std::uint64_t seed);
    std::int32_t Random(std::int32_t n) override;
    std::uint32_t Next();

    std::uint64_t State() const override { return state_; }
    void SetState(std::uint64_t state) override { state_ = state; }

private:
    std::uint64_t state_ = 0;
};

} // namespace colony

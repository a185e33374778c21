// The one source of random numbers. The game draws through Random(n) only, so a scripted
// source can replace it and any game replays from its seed and the player's actions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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

// Hands out a fixed sequence and remembers every bound asked for; 0 once the sequence runs out.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<std::int32_t> values) : values_(std::move(values)) {}
    std::int32_t Random(std::int32_t n) override;

    void Push(std::int32_t value) { values_.push_back(value); }
    const std::vector<std::int32_t>& Bounds() const { return bounds_; }
    void ClearBounds() { bounds_.clear(); }
    std::size_t Remaining() const { return values_.size() - next_; }

private:
    std::vector<std::int32_t> values_;
    std::size_t next_ = 0;
    std::vector<std::int32_t> bounds_;
};

} // namespace colony

// A random source for the tests: the draws are given, and every bound asked for is kept.
#pragma once

#include "colony/random.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace colony {

// Hands out a fixed sequence and remembers every bound asked for; 0 once the sequence runs out.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<std::int32_t> values) : values_(std::move(values)) {}
    std::int32_t Random(std::int32_t n) override;
    // How many of the sequence were handed out: set back, the same ones follow.
    std::uint64_t State() const override { return next_; }
    void SetState(std::uint64_t state) override { next_ = static_cast<std::size_t>(state); }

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

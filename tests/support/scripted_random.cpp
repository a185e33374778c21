/*
 * Serves scripted draws in order, held within 0 to n - 1.
 */
#include "scripted_random.h"

namespace colony {

std::int32_t ScriptedRandom::Random(std::int32_t n) {
    bounds_.push_back(n);
    // A bound of 0 or less uses up no value.
    if (next_ >= values_.size() || n <= 0) {
        return 0;
    }
    const std::int32_t v = values_[next_++];
    return v < 0 ? 0 : (v >= n ? n - 1 : v);
}

} // namespace colony

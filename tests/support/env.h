// Settings of the longer test runs, read from the environment.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace colony {

// The number in the variable, or the fallback when it is unset or empty.
inline std::int64_t EnvOr(const char* name, std::int64_t fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtoll(v, nullptr, 10) : fallback;
}

} // namespace colony

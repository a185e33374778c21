// Log lines the tests expect, written out here rather than taken from the rules' texts.
#pragma once

#include <string>

namespace colony {

// The separator that follows a built, demolished or cancelled command.
inline const std::string kSeparatorLine(36, '-');

} // namespace colony

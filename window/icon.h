#pragma once

#include <QIcon>

namespace olmara {

// The window's 32 x 32 icon; empty when the build had no icon to take in.
QIcon WindowIcon();

} // namespace olmara

#pragma once

#include <QIcon>

namespace olmara {

// The window's icon at every size the desktop gets it in.
QIcon WindowIcon();

} // namespace olmara

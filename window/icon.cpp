#include "icon.h"

#include <QPixmap>

#ifdef OLMARA_HAVE_ICON
// An XPM file is C source of its own, written to the old C habit of non-const strings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wwrite-strings"
#pragma GCC diagnostic ignored "-Wunused-variable"
#include "olmara.xpm"
#pragma GCC diagnostic pop
#endif

namespace olmara {

QIcon WindowIcon() {
#ifdef OLMARA_HAVE_ICON
    return QIcon(QPixmap(olmara));
#else
    return {};
#endif
}

} // namespace olmara

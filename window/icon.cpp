#include "icon.h"

#include <QPixmap>

#ifdef OLMARA_HAVE_ICON
// Its array is named olmara, like our namespace, so it gets a namespace of its own.
namespace xpm {
#include "olmara.xpm"
} // namespace xpm
#endif

namespace olmara {

QIcon WindowIcon() {
#ifdef OLMARA_HAVE_ICON
    return QIcon(QPixmap(xpm::olmara));
#else
    return {};
#endif
}

} // namespace olmara

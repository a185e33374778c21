// Nothing but the runtime: the module that the page's first frame is measured against.
#include <emscripten/bind.h>

EMSCRIPTEN_BINDINGS(olmara_empty) {}

// For the page's tests only: the random play digest of a kept colony's text, worked out by the
// same function the desktop's tests print it with. Linked into the test build's module alone.
#include "colony/savegame.h"
#include "play_digest.h"

#include <emscripten/bind.h>

#include <cstdio>
#include <string>

namespace {

// As the random play test prints it; a text that does not load gives its reason instead.
std::string PlayDigestOf(const std::string& text) {
    const colony::LoadResult loaded = colony::ReadSave(text);
    if (loaded.error) {
        return colony::LoadErrorReason(*loaded.error);
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(colony::PlayDigest(loaded.game.state)));
    return hex;
}

} // namespace

EMSCRIPTEN_BINDINGS(olmara_test_digest) {
    emscripten::function("playDigestOf", &PlayDigestOf);
}

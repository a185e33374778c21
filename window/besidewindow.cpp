/*
 * Places a window next to the game by trying four spots around the game's frame, pulling each onto
 * the screen and keeping the one that hides least of the game; sizes are those of outer frames
 * until the last step.
 */
#include "besidewindow.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <limits>

namespace olmara {

namespace {

long long Covered(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

} // namespace

// Worked out for the frames, taking this one's decoration to be the game's.
void PlaceBeside(QWidget& window, const QWidget& game, Side preferred) {
    const QRect frame = game.frameGeometry();
    const QSize decoration = frame.size() - game.size();
    QSize outer = window.size() + decoration;
    // With no screen known, this leaves every candidate at the game's top left corner.
    QRect free(frame.topLeft(), outer);
    if (const QScreen* screen = game.screen()) {
        free = screen->availableGeometry();
    }
    // Cut to the free area first, so that the clamps below never get an upper bound under their
    // lower one.
    outer = outer.boundedTo(free.size());
    const auto beside = [&](int left, int top) {
        QRect r(QPoint(left, top), outer);
        // QRect::right() is left + width - 1, hence the + 1: with 0 to 1919 free, a frame 400 wide
        // starts at 1520 at most.
        r.moveLeft(std::clamp(r.left(), free.left(), free.right() - r.width() + 1));
        r.moveTop(std::clamp(r.top(), free.top(), free.bottom() - r.height() + 1));
        return r;
    };
    const QRect right = beside(frame.right() + 1, frame.top());
    const QRect left = beside(frame.left() - outer.width(), frame.top());
    const std::array<QRect, 4> candidates{
        preferred == Side::Right ? right : left,
        preferred == Side::Right ? left : right,
        beside(frame.left(), frame.bottom() + 1),
        beside(frame.left(), frame.top() - outer.height()),
    };
    QRect best = candidates.front();
    long long least = std::numeric_limits<long long>::max();
    for (const QRect& c : candidates) {
        const long long covered = Covered(c, frame);
        // Strictly less, so on a tie the earlier candidate wins, the preferred side before the
        // rest.
        if (covered < least) {
            least = covered;
            best = c;
        }
    }
    // Placed by its client area, as the game's is known even before its frame is.
    window.setGeometry(QRect(best.topLeft() + (game.geometry().topLeft() - frame.topLeft()),
                             best.size() - decoration));
}

} // namespace olmara

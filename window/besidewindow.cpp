#include "besidewindow.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace olmara {

namespace {

// No window is made smaller than this to keep clear of the others: it had better cover one.
constexpr QSize kSmallest(300, 240);
// Nor smaller than this to keep clear of the game's content, on a screen hardly larger than it.
constexpr QSize kTiny(120, 100);
// The least a window of ours is of use at, whatever its layout would take.
constexpr QSize kUseful(320, 240);

qint64 Covered(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64{both.width()} * both.height();
}

// The game's content covered, smaller than kSmallest, the rest of the game and our windows
// covered, how much of its
// least size it lacks (negated), not to the left or right of the game, -area, below the screen's
// top (so that the next window finds its room whole beneath), off the game's right.
using Score = std::tuple<qint64, bool, qint64, qint64, bool, qint64, int, int>;

struct Best {
    QRect frame;
    Score score;
};

// The lengths worth trying: as wanted, the least, and each gap between two edges in between.
std::vector<int> Lengths(const std::vector<int>& edges, int wanted, int least, int smallest) {
    std::vector<int> lengths{wanted, least};
    for (const int a : edges) {
        for (const int b : edges) {
            if (b - a >= smallest && b - a < wanted) {
                lengths.push_back(b - a);
            }
        }
    }
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    return lengths;
}

// The best place lies where an edge meets an edge of the screen, the game or a window.
Best Search(const Room& room, QSize wanted, QSize least) {
    std::vector<int> xs{room.free.left(),    room.free.right() + 1,    room.game.left(),
                        room.game.right() + 1, room.content.left(), room.content.right() + 1};
    std::vector<int> ys{room.free.top(),      room.free.bottom() + 1,    room.game.top(),
                        room.game.bottom() + 1, room.content.top(), room.content.bottom() + 1};
    for (const QRect& o : room.open) {
        xs.insert(xs.end(), {o.left(), o.right() + 1});
        ys.insert(ys.end(), {o.top(), o.bottom() + 1});
    }
    const std::vector<int> widths =
        Lengths(xs, wanted.width(), least.width(), std::min(kTiny.width(), least.width()));
    const std::vector<int> heights =
        Lengths(ys, wanted.height(), least.height(), std::min(kTiny.height(), least.height()));
    const QRect& free = room.free;
    const QRect& game = room.game;
    Best best{{}, {}};
    bool found = false;
    for (const int w : widths) {
        for (const int h : heights) {
            for (const int x : xs) {
                for (const int left : {x, x - w}) {
                    for (const int y : ys) {
                        for (const int top : {y, y - h}) {
                            const QRect frame(std::clamp(left, free.left(), free.right() + 1 - w),
                                              std::clamp(top, free.top(), free.bottom() + 1 - h),
                                              w, h);
                            qint64 others = Covered(frame, game);
                            for (const QRect& o : room.open) {
                                others += Covered(frame, o);
                            }
                            const Score score{
                                Covered(frame, room.content),
                                w < std::min(kSmallest.width(), least.width()) ||
                                    h < std::min(kSmallest.height(), least.height()),
                                others,
                                -qint64{std::min(w, least.width())} *
                                    std::min(h, least.height()),
                                frame.left() <= game.right() && frame.right() >= game.left(),
                                -qint64{w} * h,
                                frame.top() - free.top(),
                                std::abs(frame.left() - (game.right() + 1))};
                            if (!found || score < best.score) {
                                best = {frame, score};
                                found = true;
                            }
                        }
                    }
                }
            }
        }
    }
    return best;
}

// What a place costs before its looks: covering, then the lack of size.
auto Cost(const Score& s) {
    return std::make_tuple(std::get<0>(s), std::get<1>(s), std::get<2>(s), std::get<3>(s));
}

} // namespace

Placement PlaceFrame(const Room& room, QSize wanted, QSize least) {
    wanted = wanted.boundedTo(room.free.size());
    least = least.boundedTo(wanted);
    Best best = Search(room, wanted, least);
    QPoint at = room.game.topLeft();
    const auto whole = std::make_tuple(qint64{0}, false, qint64{0},
                                       -qint64{least.width()} * least.height());
    if (Cost(best.score) == whole || room.game.width() > room.free.width() ||
        room.game.height() > room.free.height()) {
        return {best.frame, at};
    }
    // The nearest corner that has it whole, or the one that comes nearest to that.
    auto cost = std::tuple_cat(Cost(best.score), std::make_tuple(0));
    const QRect& free = room.free;
    for (const int x : {free.left(), free.right() + 1 - room.game.width()}) {
        for (const int y : {free.top(), free.bottom() + 1 - room.game.height()}) {
            const QPoint by = QPoint(x, y) - room.game.topLeft();
            Room moved = room;
            moved.game.translate(by);
            moved.content.translate(by);
            if (std::any_of(room.open.begin(), room.open.end(),
                            [&](const QRect& o) { return o.intersects(moved.game); })) {
                continue;
            }
            const Best there = Search(moved, wanted, least);
            const auto thereCost = std::tuple_cat(Cost(there.score),
                                                  std::make_tuple(by.manhattanLength()));
            if (thereCost < cost) {
                best = there;
                cost = thereCost;
                at = moved.game.topLeft();
            }
        }
    }
    return {best.frame, at};
}

// Worked out for the frames, taking this one's decoration to be the game's.
void PlaceBeside(QWidget& window, QWidget& game, const QWidget& content,
                 const QList<const QWidget*>& open) {
    const QRect frame = game.frameGeometry();
    const QSize decoration = frame.size() - game.size();
    const QPoint clientOffset = game.geometry().topLeft() - frame.topLeft();
    Room room{QRect(frame.topLeft(), window.size() + decoration), frame,
              QRect(content.mapToGlobal(QPoint(0, 0)), content.size()), {}};
    if (const QScreen* screen = game.screen()) {
        room.free = screen->availableGeometry();
    }
    for (const QWidget* w : open) {
        if (w != nullptr && w != &window && w->isVisible()) {
            room.open.append(w->frameGeometry());
        }
    }
    const QSize layoutLeast = window.minimumSizeHint();
    const Placement placed = PlaceFrame(room, window.size() + decoration,
                                        layoutLeast.expandedTo(kUseful) + decoration);
    if (placed.game != frame.topLeft()) {
        game.move(placed.game);
    }
    const QSize client = placed.frame.size() - decoration;
    if (client.width() < layoutLeast.width() || client.height() < layoutLeast.height()) {
        // A small screen: the layout is squeezed rather than let over the game.
        window.setMinimumSize(client.boundedTo(layoutLeast));
    }
    // Placed by its client area, as the game's is known even before its frame is.
    window.setGeometry(QRect(placed.frame.topLeft() + clientOffset, client));
}

} // namespace olmara

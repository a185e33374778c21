#include "besidewindow.h"

#include <QEvent>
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

// The lengths worth trying: as wanted, the least, each gap between two edges in between, and
// each such gap less the room a later window needs beside it.
std::vector<int> Lengths(const std::vector<int>& edges, const std::vector<int>& later, int wanted,
                         int least, int smallest) {
    std::vector<int> lengths{wanted, least};
    const auto add = [&](int length) {
        if (length >= smallest && length < wanted) {
            lengths.push_back(length);
        }
    };
    for (const int a : edges) {
        for (const int b : edges) {
            add(b - a);
            for (const int keep : later) {
                add(b - a - keep);
            }
        }
    }
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    return lengths;
}

// Every place worth trying, with its score: where an edge meets an edge of the screen, the game
// or a window.
template <typename Take>
void EachPlace(const Room& room, QSize wanted, QSize least, const QList<QSize>& later, Take take) {
    std::vector<int> xs{room.free.left(),      room.free.right() + 1, room.game.left(),
                        room.game.right() + 1, room.content.left(),   room.content.right() + 1};
    std::vector<int> ys{room.free.top(),        room.free.bottom() + 1, room.game.top(),
                        room.game.bottom() + 1, room.content.top(),     room.content.bottom() + 1};
    for (const QRect& o : room.open) {
        xs.insert(xs.end(), {o.left(), o.right() + 1});
        ys.insert(ys.end(), {o.top(), o.bottom() + 1});
    }
    std::vector<int> laterWidths;
    std::vector<int> laterHeights;
    for (const QSize& l : later) {
        laterWidths.push_back(l.width());
        laterHeights.push_back(l.height());
    }
    const std::vector<int> widths = Lengths(xs, laterWidths, wanted.width(), least.width(),
                                            std::min(kTiny.width(), least.width()));
    const std::vector<int> heights = Lengths(ys, laterHeights, wanted.height(), least.height(),
                                             std::min(kTiny.height(), least.height()));
    const QRect& free = room.free;
    const QRect& game = room.game;
    for (const int w : widths) {
        for (const int h : heights) {
            for (const int x : xs) {
                for (const int left : {x, x - w}) {
                    for (const int y : ys) {
                        for (const int top : {y, y - h}) {
                            const QRect frame(std::clamp(left, free.left(), free.right() + 1 - w),
                                              std::clamp(top, free.top(), free.bottom() + 1 - h), w,
                                              h);
                            qint64 others = Covered(frame, game);
                            for (const QRect& o : room.open) {
                                others += Covered(frame, o);
                            }
                            take(Best{
                                frame,
                                {Covered(frame, room.content),
                                 w < std::min(kSmallest.width(), least.width()) ||
                                     h < std::min(kSmallest.height(), least.height()),
                                 others,
                                 -qint64{std::min(w, least.width())} * std::min(h, least.height()),
                                 frame.left() <= game.right() && frame.right() >= game.left(),
                                 -qint64{w} * h, frame.top() - free.top(),
                                 std::abs(frame.left() - (game.right() + 1))}});
                        }
                    }
                }
            }
        }
    }
}

Best Search(const Room& room, QSize wanted, QSize least, const QList<QSize>& later = {}) {
    Best best{{}, {}};
    bool found = false;
    EachPlace(room, wanted, least, later, [&](const Best& b) {
        if (!found || b.score < best.score) {
            best = b;
            found = true;
        }
    });
    return best;
}

// What a place costs before its looks: covering, then the lack of size.
auto Cost(const Score& s) {
    return std::make_tuple(std::get<0>(s), std::get<1>(s), std::get<2>(s), std::get<3>(s));
}

auto Whole(QSize least) {
    return std::make_tuple(qint64{0}, false, qint64{0}, -qint64{least.width()} * least.height());
}

using Price = decltype(Cost(Score{}));

// What the windows still to open come to, one after another, in the room as it is, and where.
struct Fates {
    std::vector<Price> costs;
    QList<QRect> frames;
};
Fates Fated(Room room, const QList<QSize>& later) {
    Fates fates;
    for (const QSize& l : later) {
        const Best b = Search(room, l, l);
        fates.costs.push_back(Cost(b.score));
        fates.frames.append(b.frame);
        room.open.append(b.frame);
    }
    return fates;
}

// What the windows still to open come to, one after another, with this one at `frame`.
std::vector<Price> After(Room room, const QRect& frame, const QList<QSize>& later) {
    room.open.append(frame);
    return Fated(room, later).costs;
}

// None of them comes to less than it would without this one.
bool NoWorse(const std::vector<Price>& after, const std::vector<Price>& without) {
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] > without[i]) {
            return false;
        }
    }
    return true;
}

struct Choice {
    Best best;
    std::vector<Price> later; // what the windows still to open come to after it
};

// The best place that takes no room from the windows still to open, among those as good for
// this one; else the best.
Choice Choose(const Room& room, QSize wanted, QSize least, const QList<QSize>& later) {
    constexpr std::size_t kTries = 50; // each a search per later window
    const Best best = Search(room, wanted, least, later);
    const Fates without = Fated(room, later);
    Choice choice{best, After(room, best.frame, later)};
    if (NoWorse(choice.later, without.costs)) {
        return choice;
    }
    std::vector<Best> alike;
    EachPlace(room, wanted, least, later, [&](const Best& b) {
        if (Cost(b.score) == Cost(best.score)) {
            alike.push_back(b);
        }
    });
    std::stable_sort(alike.begin(), alike.end(),
                     [](const Best& a, const Best& b) { return a.score < b.score; });
    alike.erase(std::unique(alike.begin(), alike.end(),
                            [](const Best& a, const Best& b) { return a.frame == b.frame; }),
                alike.end());
    // Those clear of where the later ones would go are tried first: they mostly leave it so.
    std::stable_partition(alike.begin(), alike.end(), [&without](const Best& b) {
        return std::none_of(without.frames.begin(), without.frames.end(),
                            [&b](const QRect& f) { return f.intersects(b.frame); });
    });
    for (std::size_t i = 0; i < alike.size() && i < kTries; ++i) {
        std::vector<Price> after = After(room, alike[i].frame, later);
        if (NoWorse(after, without.costs)) {
            return {alike[i], std::move(after)};
        }
    }
    return choice;
}

} // namespace

Placement PlaceFrame(const Room& room, QSize wanted, QSize least, QList<QSize> later) {
    wanted = wanted.boundedTo(room.free.size());
    least = least.boundedTo(wanted);
    for (QSize& l : later) {
        l = l.boundedTo(room.free.size());
    }
    // The largest first, as they are hardest to fit.
    std::stable_sort(later.begin(), later.end(), [](QSize a, QSize b) {
        return qint64{a.width()} * a.height() > qint64{b.width()} * b.height();
    });
    Choice here = Choose(room, wanted, least, later);
    QPoint at = room.game.topLeft();
    std::vector<Price> whole;
    for (const QSize& l : later) {
        whole.push_back(Whole(l));
    }
    if ((Cost(here.best.score) == Whole(least) && here.later == whole) ||
        room.game.width() > room.free.width() || room.game.height() > room.free.height()) {
        return {here.best.frame, at};
    }
    // The nearest corner that has them all whole, or the one that comes nearest to that: this
    // one first.
    auto cost = std::make_tuple(Cost(here.best.score), here.later, 0);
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
            const Choice there = Choose(moved, wanted, least, later);
            auto thereCost =
                std::make_tuple(Cost(there.best.score), there.later, by.manhattanLength());
            if (thereCost < cost) {
                here = there;
                cost = std::move(thereCost);
                at = moved.game.topLeft();
            }
        }
    }
    return {here.best.frame, at};
}

// The window manager may frame our windows otherwise than the game's (a grip to resize by, say):
// once it has, the frame is put where it was meant to go, as large as meant.
class FrameKeeper final : public QObject {
public:
    FrameKeeper(QWidget& window, const QRect& frame)
        : QObject(&window), window_(window), frame_(frame), client_(window.geometry()) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The manager frames a window before it makes it active.
        if (watched != &window_ || event->type() != QEvent::WindowActivate) {
            return false;
        }
        const QRect frame = window_.frameGeometry();
        const QRect client = window_.geometry();
        if (frame == client) {
            return false; // not framed yet
        }
        window_.removeEventFilter(this);
        // Not once the player has moved or resized it.
        if (frame != frame_ && client == client_) {
            const QSize decoration = frame.size() - client.size();
            window_.setGeometry(QRect(frame_.topLeft() + (client.topLeft() - frame.topLeft()),
                                      frame_.size() - decoration));
        }
        deleteLater();
        return false;
    }

private:
    QWidget& window_;
    QRect frame_;
    QRect client_; // as placed
};

// Worked out for the frames, taking this one's decoration to be the game's.
void PlaceBeside(QWidget& window, QWidget& game, const QWidget& content,
                 const QList<const QWidget*>& open, const QList<QSize>& later) {
    const QRect frame = game.frameGeometry();
    const QSize decoration = frame.size() - game.size();
    const QPoint clientOffset = game.geometry().topLeft() - frame.topLeft();
    Room room{QRect(frame.topLeft(), window.size() + decoration),
              frame,
              QRect(content.mapToGlobal(QPoint(0, 0)), content.size()),
              {}};
    if (const QScreen* screen = game.screen()) {
        room.free = screen->availableGeometry();
    }
    for (const QWidget* w : open) {
        if (w != nullptr && w != &window && w->isVisible()) {
            room.open.append(w->frameGeometry());
        }
    }
    QList<QSize> laterFrames;
    for (const QSize& l : later) {
        laterFrames.append(l.expandedTo(kUseful) + decoration);
    }
    const QSize layoutLeast = window.minimumSizeHint();
    const Placement placed = PlaceFrame(room, window.size() + decoration,
                                        layoutLeast.expandedTo(kUseful) + decoration, laterFrames);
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
    window.installEventFilter(new FrameKeeper(window, placed.frame));
}

} // namespace olmara

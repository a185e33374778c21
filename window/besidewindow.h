// Where a window of our own opens beside the game: on the screen's free part, never over the
// game's counters, map, log and turn button, over nothing of the game nor of our other windows
// while the screen has room, its title bar always on the screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace olmara {

// All by frames, in the screen's coordinates.
struct Room {
    QRect free;        // the screen's available part
    QRect game;        // the game's frame
    QRect content;     // its counters, map, log and turn button
    QList<QRect> open; // our windows already open
};

struct Placement {
    QRect frame;
    QPoint game; // where the game's frame goes: moved to a corner when that makes the room
};

// As large as `wanted` where that costs nothing; no smaller than `least` while any place can,
// and where it can, leaving room for windows of the `later` sizes to open whole after it. The
// game moves only when no place beside it does all that and a corner of the screen does, or
// comes nearer; it never moves onto a window already open.
Placement PlaceFrame(const Room& room, QSize wanted, QSize least, QList<QSize> later = {});

// Before the window is first shown; its size is kept, made smaller only to fit the room.
// `content` is the game's own that nothing covers, `open` the windows already open, `later`
// the least client sizes of those that may open after it.
void PlaceBeside(QWidget& window, QWidget& game, const QWidget& content,
                 const QList<const QWidget*>& open, const QList<QSize>& later);

} // namespace olmara

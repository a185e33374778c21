// Where a window of our own opens beside the game: on the side it prefers when it fits there,
// else where it covers the least of the game.
#pragma once

class QWidget;

namespace olmara {

enum class Side : unsigned char { Left, Right };

// Before the window is first shown; its size is kept, made smaller only to fit the screen.
void PlaceBeside(QWidget& window, const QWidget& game, Side preferred);

} // namespace olmara

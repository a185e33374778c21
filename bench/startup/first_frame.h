// How a start-up probe ends: at the first frame its window puts on the screen.
#pragma once

class QWidget;

namespace olmara::bench {

// The descriptor on which a probe tells its driver that the first frame is out, by one byte.
inline constexpr const char* kFrameFdVariable = "OLMARA_PROBE_FD";

// Call before the window is shown. Once any part of it has been painted, tells the driver (when
// started by one) and quits the event loop.
void QuitOnFirstFrame(QWidget* window);

} // namespace olmara::bench

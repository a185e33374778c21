#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

#include <cstdlib>

namespace olmara::bench {

namespace {

class FirstFrame final : public QObject {
public:
    explicit FirstFrame(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            // Queued, so it runs once the whole frame has been painted and flushed.
            QMetaObject::invokeMethod(this, &FirstFrame::Done, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Done() {
        if (const char* fd = std::getenv(kFrameFdVariable)) {
            const char shown = 'F';
            if (::write(std::atoi(fd), &shown, 1) != 1) {
                std::_Exit(4); // the driver would wait for nothing
            }
        }
        QCoreApplication::quit();
    }

    QWidget* window_;
    bool seen_ = false;
};

} // namespace

void QuitOnFirstFrame(QWidget* window) {
    // Watched at the application, so a frame whose first paint goes to a child counts too.
    QCoreApplication::instance()->installEventFilter(new FirstFrame(window));
}

} // namespace olmara::bench

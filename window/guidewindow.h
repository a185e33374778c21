// "Справочник": a window of its own beside the game that shows the rules' guide, with the
// buildings' pictures.
#pragma once

#include "shown/guide.h"

#include <QImage>
#include <QWidget>

#include <array>

class QTextBrowser;

namespace olmara {

// The guide as HTML, its pictures named "building:KIND".
QString GuideHtml(const colony::guide::Guide& guide);

class GuideWindow final : public QWidget {
    Q_OBJECT
public:
    // The pictures by building kind, as the map draws them.
    GuideWindow(const std::array<QImage, 7>& pictures, QWidget* game);
    QTextBrowser* Browser() const { return text_; }

private:
    QTextBrowser* text_ = nullptr;
};

} // namespace olmara

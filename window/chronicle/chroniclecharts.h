// The three charts of the chronicle over one axis of years: people, stores, births and deaths.
#pragma once

#include "colony/chronicle.h"
#include "shown/chroniclecharts.h"

#include <QChartView>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QLabel;
class QPushButton;
class QValueAxis;
class QXYSeries;

namespace olmara {

using colony::Figure;

// One line of a chart, drawn as two series of one colour: the settled years and the recent ones.
// A turn adds its point to the few recent years only; every kChunk years they join the settled
// part in one go, as Qt Charts works out a series' whole shape again at every change. Once the
// years outnumber the pixel columns, each run of `stride` years is settled as its lowest and
// highest points in their order, which is all a column of pixels can show; the line's first and
// last years are kept as they are. Only what is drawn is thinned: the rows are read, never
// changed.
class ThinnedLine {
public:
    static constexpr std::size_t kChunk = 32; // recent years at most, while runs are shorter
    static constexpr std::size_t kToTheEnd = static_cast<std::size_t>(-1);

    ThinnedLine(QXYSeries* settled, QXYSeries* recent, Figure figure, std::size_t columns);
    // Draws the rows from `begin` up to `end` afresh, thinned for their own number: a few years
    // zoomed in are drawn year by year. Drawn to the end of the rows, the line can follow them.
    void Rebuild(const std::vector<colony::ChronicleRow>& rows, std::size_t begin = 0,
                 std::size_t end = kToTheEnd);
    // Nothing drawn until the next Rebuild; what it drew is kept to be read.
    void Clear();
    // The rows have one more at their end than when this line was last told; it is drawn to
    // their end.
    void Add(const std::vector<colony::ChronicleRow>& rows);

    QXYSeries* Series() const { return settled_; } // the one in the legend
    Figure Of() const { return figure_; }
    std::size_t Stride() const { return stride_; }
    // What is drawn, in order, the point where the two series meet once.
    QList<QPointF> Points() const;

private:
    QPointF Point(const colony::ChronicleRow& row) const;
    void AppendRun(QList<QPointF>& points, const std::vector<colony::ChronicleRow>& rows,
                   std::size_t begin, std::size_t end) const;
    std::size_t Chunk() const { return std::max(stride_, kChunk); }
    void Settle(const std::vector<colony::ChronicleRow>& rows, std::size_t end);

    QXYSeries* settled_;
    QXYSeries* recent_;
    Figure figure_;
    std::size_t columns_;
    std::size_t stride_ = 1;
    std::size_t begin_ = 0;        // the first row drawn
    std::size_t end_ = 0;          // past the last row drawn
    std::size_t folded_ = 0;       // past the last row the settled series draws
    QList<QPointF> settledPoints_; // its points, kept to be added to without reading them back
};

// A chart view that tells which year the pointer is over, the turns of the wheel over a year, and
// a drag with the left button across the plot, in pixels. The wheel and the drag are told once
// the events that came together are all in.
class ChronicleChartView final : public QChartView {
    Q_OBJECT
public:
    using QChartView::QChartView;
signals:
    void YearHovered(int year);
    void Left();
    void Wheeled(qreal year, qreal steps); // steps > 0: towards the player, to zoom in
    void DragStarted(qreal x, qreal plotWidth);
    void Dragged(qreal x);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::optional<qreal> YearAt(QPointF viewPosition) const; // none off the plot
    void TellLater();

    std::optional<QPointF> pointer_; // where the pointer is over the view, none once it left
    bool dragging_ = false;
    bool told_ = false; // the wheel and the drag are to be told
    std::optional<qreal> dragTo_;
    qreal wheelSteps_ = 0;
    QPointF wheelAt_;
};

using colony::YearSpan;

class ChronicleCharts final : public QWidget {
    Q_OBJECT
public:
    // `columns`: the most pixel columns a chart can have, beyond which its lines are thinned.
    ChronicleCharts(const colony::Chronicle& chronicle, std::size_t columns,
                    QWidget* parent = nullptr);
    ~ChronicleCharts() override;

    void YearAdded(); // the chronicle has one row more at its end
    void Reload();    // its rows were replaced

    using Shown = colony::Shown;
    static constexpr int kLastYears = colony::kLastYears;
    static constexpr int kLeastYears = colony::kLeastYears;
    void ShowAll();
    void ShowLastYears();
    void ShowYears(YearSpan span); // kept within the rows, at least kLeastYears
    // `steps` turns of the wheel over `year`, which stays where it is; a step in is a fifth.
    void Zoom(qreal year, qreal steps);
    void Pan(int years); // later years for more than 0
    Shown Showing() const { return shown_; }
    YearSpan ShownYears() const; // the rows' years from the first shown to the last
    QString SpanText() const;    // the line above the charts that tells it

    // The figures of a year above the charts, and a mark at it on every chart; the last shown
    // year's for a year the chronicle does not hold.
    void ShowYear(int year);
    void ShowLast(); // the last year shown, without a mark

    QString Readout() const; // the three headings, a line each
    const std::vector<ThinnedLine>& Lines() const { return lines_; }
    std::vector<ChronicleChartView*> Views() const;
    std::optional<int> MarkedYear() const { return marked_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Axis {
        std::size_t plot = 0; // index into plots_
        QValueAxis* axis = nullptr;
        std::vector<std::size_t> lines; // indices into lines_
        std::int64_t low = 0;
        std::int64_t high = 0;
    };
    void PlaceYears();

    // What a chart's scales take beside its plot, whatever its margins.
    struct Room {
        qreal left = 0;
        qreal right = 0;
        bool operator==(const Room&) const = default;
    };

    struct Plot {
        QString title;
        QLabel* heading = nullptr;      // the title, with the figures of a year
        std::vector<std::size_t> lines; // indices into lines_
        QChart* chart = nullptr;
        ChronicleChartView* view = nullptr;
        QValueAxis* years = nullptr;
        QGraphicsLineItem* mark = nullptr;
        std::optional<Room> room; // as its last layout found it
        QString readout;          // the heading as plain text
        int parts = 4;            // into which its scales are cut, as its height allows
        std::vector<std::pair<QGraphicsSimpleTextItem*, Qt::Alignment>> names; // of its scales
    };

    void Widen(Axis& axis, const colony::ChronicleRow& row);
    void Redraw(); // the lines, the scales and the axis of years for what is shown
    void ApplyRanges();
    void ShowSpan();   // the text above the charts and its buttons
    void FollowSpan(); // the mark and the headings, after the span changed
    void KeepUnder(qreal year, qreal x);
    const colony::ChronicleRow* LastShown() const;
    void StartDrag(qreal x, qreal plotWidth);
    void Drag(qreal x);
    void LaidOut(std::size_t plot);
    void AlignPlotAreas();
    void PlaceMark(const Plot& plot);
    void PlaceMarks();
    void ShowFigures(const colony::ChronicleRow* row);
    std::pair<QString, QString> Heading(const Plot& p, const colony::ChronicleRow* row,
                                        bool widest) const;
    // At `width`, for the widest figures a row can have.
    int HeadingHeight(const Plot& p, const colony::ChronicleRow* row, int width) const;
    void FitHeadings();
    const colony::ChronicleRow* RowOf(int year) const;
    std::size_t IndexOf(int year) const; // of the first row of that year or later

    const colony::Chronicle& chronicle_;
    std::size_t drawn_ = 0; // rows the lines have been told of
    Shown shown_ = Shown::All;
    YearSpan chosen_;
    struct DragStart {
        qreal x = 0;
        qreal width = 1;
        YearSpan span;
    };
    std::optional<DragStart> drag_;
    QLabel* span_ = nullptr;
    QPushButton* all_ = nullptr;
    QPushButton* last_ = nullptr;
    std::vector<ThinnedLine> lines_;
    std::vector<QString> labels_;  // of each line, in the headings
    std::vector<QString> colours_; // of each line, as #rrggbb
    std::vector<Axis> axes_;
    std::vector<Plot> plots_;
    Room kept_; // the room the scales took when the plots were last aligned
    std::optional<int> marked_;
    std::int64_t yearsEnd_ = 0; // the right end of the axis of years
    bool aligning_ = false;
    int alignments_ = 0; // margin changes since the ranges or the size last changed
};

} // namespace olmara

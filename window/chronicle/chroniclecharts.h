// The three charts of the chronicle over one axis of years: people, stores, births and deaths.
#pragma once

#include "colony/chronicle.h"

#include <QChartView>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class QGraphicsLineItem;
class QLabel;
class QValueAxis;
class QXYSeries;

namespace olmara {

// Which figure of a row a line draws.
using Figure = std::int32_t (*)(const colony::ChronicleRow&);

// One line of a chart, drawn as two series of one colour: the settled years and the recent ones.
// A turn adds its point to the few recent years only; every kChunk years they join the settled
// part in one go, as Qt Charts works out a series' whole shape again at every change. Once the
// years outnumber the pixel columns, each run of `stride` years is settled as its first, lowest,
// highest and last points, which is all a column of pixels can show. Only what is drawn is
// thinned: the rows are read, never changed.
class ThinnedLine {
public:
    static constexpr std::size_t kChunk = 32; // recent years at most, while runs are shorter

    ThinnedLine(QXYSeries* settled, QXYSeries* recent, Figure figure, std::size_t columns);
    void Rebuild(const std::vector<colony::ChronicleRow>& rows);
    // The rows have one more at their end than when this line was last told.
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
    std::size_t folded_ = 0;       // rows the settled series draws
    QList<QPointF> settledPoints_; // its points, kept to be added to without reading them back
};

// A chart view that tells which year the pointer is over.
class ChronicleChartView final : public QChartView {
    Q_OBJECT
public:
    using QChartView::QChartView;
signals:
    void YearHovered(int year);
    void Left();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

class ChronicleCharts final : public QWidget {
    Q_OBJECT
public:
    // `columns`: the most pixel columns a chart can have, beyond which its lines are thinned.
    ChronicleCharts(const colony::Chronicle& chronicle, std::size_t columns,
                    QWidget* parent = nullptr);
    ~ChronicleCharts() override;

    void YearAdded(); // the chronicle has one row more at its end
    void Reload();    // its rows were replaced

    // The figures of a year above the charts, and a mark at it on every chart; the last
    // year's for a year the chronicle does not hold.
    void ShowYear(int year);
    void ShowLast(); // the last year, without a mark

    QString Readout() const; // the three headings, a line each
    const std::vector<ThinnedLine>& Lines() const { return lines_; }
    std::vector<ChronicleChartView*> Views() const;
    std::optional<int> MarkedYear() const { return marked_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Axis {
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
    };

    void Widen(Axis& axis, const colony::ChronicleRow& row);
    void ApplyRanges();
    void LaidOut(std::size_t plot);
    void AlignPlotAreas();
    void PlaceMark(const Plot& plot);
    void PlaceMarks();
    void ShowFigures(const colony::ChronicleRow* row);
    const colony::ChronicleRow* RowOf(int year) const;

    const colony::Chronicle& chronicle_;
    std::size_t drawn_ = 0; // rows the lines have been told of
    std::vector<ThinnedLine> lines_;
    std::vector<QString> labels_; // of each line, in the headings
    std::vector<Axis> axes_;
    std::vector<Plot> plots_;
    std::optional<int> marked_;
    std::int64_t yearsEnd_ = 0; // the right end of the axis of years
    bool aligning_ = false;
    int alignments_ = 0; // margin changes since the ranges or the size last changed
};

} // namespace olmara

// The three charts of the chronicle over one axis of years: people, stores, births and deaths.
#pragma once

#include "colony/chronicle.h"

#include <QChartView>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class QGraphicsLineItem;
class QValueAxis;
class QXYSeries;

namespace olmara {

// Which figure of a row a line draws.
using Figure = std::int32_t (*)(const colony::ChronicleRow&);

// One line of a chart. Once the years outnumber the pixel columns it draws each run of `stride`
// years by its first, lowest, highest and last points, which is all a column of pixels can show;
// the years since the last full run are drawn one by one, so the line always ends at the last
// year. Only what is drawn is thinned: the rows are read, never changed.
class ThinnedLine {
public:
    ThinnedLine(QXYSeries* series, Figure figure, std::size_t columns);
    void Rebuild(const std::vector<colony::ChronicleRow>& rows);
    // The rows have one more at their end than when this line was last told.
    void Add(const std::vector<colony::ChronicleRow>& rows);

    QXYSeries* Series() const { return series_; }
    Figure Of() const { return figure_; }
    std::size_t Stride() const { return stride_; }

private:
    QPointF Point(const colony::ChronicleRow& row) const;
    void AppendRun(QList<QPointF>& points, const std::vector<colony::ChronicleRow>& rows,
                   std::size_t begin, std::size_t end) const;

    QXYSeries* series_;
    Figure figure_;
    std::size_t columns_;
    std::size_t stride_ = 1;
    std::size_t folded_ = 0;     // rows drawn by full runs
    qsizetype foldedPoints_ = 0; // the points that draw them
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

    // The figures of a year in the charts' titles, and a mark at it on every chart; the last
    // year's for a year the chronicle does not hold.
    void ShowYear(int year);
    void ShowLast(); // the last year, without a mark

    QString Readout() const; // the three titles, a line each
    const std::vector<ThinnedLine>& Lines() const { return lines_; }
    std::vector<ChronicleChartView*> Views() const;
    std::optional<int> MarkedYear() const { return marked_; }

private:
    struct Axis {
        QValueAxis* axis = nullptr;
        std::vector<std::size_t> lines; // indices into lines_
        std::int64_t low = 0;
        std::int64_t high = 0;
    };
    struct Plot {
        QString title;
        std::vector<std::size_t> lines; // indices into lines_
        QChart* chart = nullptr;
        ChronicleChartView* view = nullptr;
        QValueAxis* years = nullptr;
        QGraphicsLineItem* mark = nullptr;
    };

    void Widen(Axis& axis, const colony::ChronicleRow& row);
    void ApplyRanges();
    void AlignPlotAreas();
    void PlaceMarks();
    void ShowFigures(const colony::ChronicleRow* row);
    const colony::ChronicleRow* RowOf(int year) const;

    const colony::Chronicle& chronicle_;
    std::size_t drawn_ = 0; // rows the lines have been told of
    std::vector<ThinnedLine> lines_;
    std::vector<QString> labels_; // of each line, in the titles
    std::vector<Axis> axes_;
    std::vector<Plot> plots_;
    std::optional<int> marked_;
    bool aligning_ = false;
};

} // namespace olmara

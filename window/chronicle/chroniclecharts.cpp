#include "chroniclecharts.h"

#include <QChart>
#include <QGraphicsLineItem>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace olmara {

using colony::ChronicleRow;

namespace {

struct LineDef {
    const char* name;  // in the legend
    const char* label; // before its figure in the heading
    Figure figure;
    QRgb colour;
};
struct AxisDef {
    Qt::Alignment side;
    std::initializer_list<LineDef> lines;
};
struct PlotDef {
    const char* name;
    const char* title;
    std::initializer_list<AxisDef> axes;
};

// Food runs to tens of thousands while wood, stone and hides stay in the hundreds: they get an
// axis of their own, or their lines would lie flat along the bottom.
const PlotDef kPlots[] = {
    {"people",
     "Люди",
     {{Qt::AlignLeft,
       {{"жители", "жители", [](const ChronicleRow& r) { return r.living; }, qRgb(0, 0, 128)},
        {"дети", "дети", [](const ChronicleRow& r) { return r.children; }, qRgb(0, 150, 0)},
        {"свободные", "свободные", [](const ChronicleRow& r) { return r.free; }, qRgb(0, 140, 255)},
        {"БОМЖи", "БОМЖи", [](const ChronicleRow& r) { return r.homeless; }, qRgb(210, 0, 0)}}}}},
    {"stores",
     "Запасы",
     {{Qt::AlignLeft,
       {{"еда", "еда", [](const ChronicleRow& r) { return r.food; }, qRgb(230, 140, 0)}}},
      {Qt::AlignRight,
       {{"дерево", "дерево", [](const ChronicleRow& r) { return r.wood; }, qRgb(130, 70, 20)},
        {"камень", "камень", [](const ChronicleRow& r) { return r.stone; }, qRgb(110, 110, 110)},
        {"шкуры", "шкуры", [](const ChronicleRow& r) { return r.hides; }, qRgb(150, 0, 150)}}}}},
    {"births",
     "Рождения и смерти",
     {{Qt::AlignLeft,
       {{"родилось", "родилось", [](const ChronicleRow& r) { return r.births; }, qRgb(0, 150, 0)},
        {"умерло от старости", "умерло от старости",
         [](const ChronicleRow& r) { return r.oldAgeDeaths; }, qRgb(90, 90, 90)},
        {"умерло от голода", "от голода", [](const ChronicleRow& r) { return r.hungerDeaths; },
         qRgb(210, 0, 0)}}}}},
};

constexpr int kEdge = 6; // the least margin beside a plot

// A tick interval of 1, 2 or 5 times a power of ten that cuts `span` into about `parts`.
std::int64_t NiceStep(std::int64_t span, int parts) {
    const double raw = std::max(1.0, static_cast<double>(span) / parts);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) {
            return std::llround(m * power);
        }
    }
    return std::llround(10 * power);
}

std::int64_t FloorTo(std::int64_t v, std::int64_t step) {
    const std::int64_t q = v / step;
    return (q * step > v ? q - 1 : q) * step;
}
std::int64_t CeilTo(std::int64_t v, std::int64_t step) {
    const std::int64_t q = v / step;
    return (q * step < v ? q + 1 : q) * step;
}

// A laid-out axis makes an item for every tick at once when its range changes. The coarser step
// goes in first, so that in between it never holds more ticks than before or after: a wide range
// under the old fine step would be thousands of them.
void SetTicks(QValueAxis* axis, qreal low, qreal high, qreal step) {
    const bool coarser = step > axis->tickInterval();
    if (coarser) {
        axis->setTickInterval(step);
    }
    if (axis->min() != low || axis->max() != high) {
        axis->setRange(low, high);
    }
    if (!coarser && axis->tickInterval() != step) {
        axis->setTickInterval(step);
    }
}

QValueAxis* MakeAxis(QChart* chart, Qt::Alignment side) {
    auto* axis = new QValueAxis(chart);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setLabelFormat(QStringLiteral("%i"));
    chart->addAxis(axis, side);
    return axis;
}

} // namespace

// --- ThinnedLine

ThinnedLine::ThinnedLine(QXYSeries* settled, QXYSeries* recent, Figure figure, std::size_t columns)
    : settled_(settled), recent_(recent), figure_(figure),
      columns_(std::max<std::size_t>(columns, 1)) {}

QPointF ThinnedLine::Point(const ChronicleRow& row) const {
    return {static_cast<qreal>(row.year), static_cast<qreal>(figure_(row))};
}

void ThinnedLine::AppendRun(QList<QPointF>& points, const std::vector<ChronicleRow>& rows,
                            std::size_t begin, std::size_t end) const {
    std::size_t low = begin;
    std::size_t high = begin;
    for (std::size_t i = begin + 1; i < end; ++i) {
        const std::int32_t v = figure_(rows[i]);
        if (v < figure_(rows[low])) {
            low = i;
        }
        if (v > figure_(rows[high])) {
            high = i;
        }
    }
    std::size_t keep[] = {begin, low, high, end - 1};
    std::sort(std::begin(keep), std::end(keep));
    for (std::size_t k = 0; k < 4; ++k) {
        if (k == 0 || keep[k] != keep[k - 1]) {
            points.append(Point(rows[keep[k]]));
        }
    }
}

// The runs up to `end` join the settled series; the recent one starts again where it ends.
void ThinnedLine::Settle(const std::vector<ChronicleRow>& rows, std::size_t end) {
    for (; folded_ < end; folded_ += stride_) {
        AppendRun(settledPoints_, rows, folded_, folded_ + stride_);
    }
    settled_->replace(settledPoints_);
    QList<QPointF> recent;
    if (!settledPoints_.isEmpty()) {
        recent.append(settledPoints_.back());
    }
    for (std::size_t i = folded_; i < rows.size(); ++i) {
        recent.append(Point(rows[i]));
    }
    recent_->replace(recent);
}

void ThinnedLine::Rebuild(const std::vector<ChronicleRow>& rows) {
    stride_ = 1;
    while (rows.size() / stride_ > columns_) {
        stride_ *= 2;
    }
    folded_ = 0;
    settledPoints_.clear();
    Settle(rows, rows.size() / Chunk() * Chunk());
}

void ThinnedLine::Add(const std::vector<ChronicleRow>& rows) {
    if (rows.size() / stride_ > columns_) {
        Rebuild(rows); // runs twice as long: as often as the years double
    } else if (rows.size() - folded_ < Chunk()) {
        recent_->append(Point(rows.back()));
    } else {
        Settle(rows, rows.size());
    }
}

QList<QPointF> ThinnedLine::Points() const {
    QList<QPointF> points = settledPoints_;
    for (int i = settledPoints_.isEmpty() ? 0 : 1; i < recent_->count(); ++i) {
        points.append(recent_->at(i));
    }
    return points;
}

// --- ChronicleChartView

void ChronicleChartView::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    if (chart()->series().isEmpty() || !chart()->plotArea().contains(at)) {
        emit Left();
        return;
    }
    emit YearHovered(qRound(chart()->mapToValue(at, chart()->series().front()).x()));
}

void ChronicleChartView::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    emit Left();
}

// --- ChronicleCharts

ChronicleCharts::ChronicleCharts(const colony::Chronicle& chronicle, std::size_t columns,
                                 QWidget* parent)
    : QWidget(parent), chronicle_(chronicle) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    for (const PlotDef& plotDef : kPlots) {
        Plot plot;
        plot.title = QString::fromUtf8(plotDef.title);
        plot.chart = new QChart;
        plot.chart->setMargins(QMargins(kEdge, 2, kEdge, 2));
        plot.chart->legend()->setAlignment(Qt::AlignTop);
        plot.years = MakeAxis(plot.chart, Qt::AlignBottom);
        for (const AxisDef& axisDef : plotDef.axes) {
            Axis axis;
            axis.axis = MakeAxis(plot.chart, axisDef.side);
            for (const LineDef& line : axisDef.lines) {
                QLineSeries* parts[2];
                for (QLineSeries*& series : parts) {
                    series = new QLineSeries(plot.chart);
                    series->setName(QString::fromUtf8(line.name));
                    QPen pen(QColor(line.colour));
                    pen.setWidthF(1.5);
                    series->setPen(pen);
                    plot.chart->addSeries(series);
                    series->attachAxis(plot.years);
                    series->attachAxis(axis.axis);
                }
                plot.chart->legend()->markers(parts[1]).front()->setVisible(false);
                axis.lines.push_back(lines_.size());
                plot.lines.push_back(lines_.size());
                labels_.push_back(QString::fromUtf8(line.label));
                lines_.emplace_back(parts[0], parts[1], line.figure, columns);
            }
            if (axisDef.side == Qt::AlignRight) {
                // Which lines the right-hand scale belongs to.
                axis.axis->setLinePenColor(QColor(axisDef.lines.begin()->colour));
            }
            axes_.push_back(std::move(axis));
        }
        // The figures change every turn: in a label of their own, since a change of the chart's
        // title would lay out and draw the whole chart again.
        plot.heading = new QLabel(plot.title, this);
        plot.heading->setObjectName(QString::fromUtf8(plotDef.name) + QStringLiteral("Figures"));
        plot.heading->setAlignment(Qt::AlignCenter);
        plot.heading->setTextFormat(Qt::PlainText);
        // Wrapped, so that a long year's figures never widen the window past the screen; two
        // lines high at any width, so that a turn's new text lays out nothing else.
        plot.heading->setWordWrap(true);
        plot.heading->setFixedHeight(2 * plot.heading->fontMetrics().lineSpacing());
        layout->addWidget(plot.heading);
        plot.view = new ChronicleChartView(plot.chart, this);
        plot.view->setObjectName(QString::fromUtf8(plotDef.name));
        plot.view->setRenderHint(QPainter::Antialiasing);
        plot.view->setMouseTracking(true);
        plot.view->viewport()->setMouseTracking(true);
        plot.view->setMinimumHeight(140);
        plot.mark = new QGraphicsLineItem(plot.chart);
        plot.mark->setPen(QPen(QColor(0, 0, 0, 110), 1, Qt::DashLine));
        plot.mark->setZValue(1000);
        plot.mark->hide();
        connect(plot.chart, &QChart::plotAreaChanged, this,
                [this, i = plots_.size()] { LaidOut(i); });
        connect(plot.view, &ChronicleChartView::YearHovered, this, &ChronicleCharts::ShowYear);
        connect(plot.view, &ChronicleChartView::Left, this, &ChronicleCharts::ShowLast);
        layout->addWidget(plot.view, 1);
        plots_.push_back(plot);
    }
    plots_.back().years->setTitleText(QStringLiteral("год"));
    Reload();
}

ChronicleCharts::~ChronicleCharts() = default;

std::vector<ChronicleChartView*> ChronicleCharts::Views() const {
    std::vector<ChronicleChartView*> views;
    for (const Plot& p : plots_) {
        views.push_back(p.view);
    }
    return views;
}

void ChronicleCharts::Reload() {
    const std::vector<ChronicleRow>& rows = chronicle_.Rows();
    for (ThinnedLine& line : lines_) {
        line.Rebuild(rows);
    }
    for (Axis& axis : axes_) {
        axis.low = axis.high = 0;
        for (const ChronicleRow& row : rows) {
            Widen(axis, row);
        }
    }
    drawn_ = rows.size();
    yearsEnd_ = std::numeric_limits<std::int64_t>::min();
    ApplyRanges();
    ShowLast();
}

void ChronicleCharts::YearAdded() {
    const std::vector<ChronicleRow>& rows = chronicle_.Rows();
    if (rows.size() != drawn_ + 1) {
        Reload();
        return;
    }
    drawn_ = rows.size();
    for (ThinnedLine& line : lines_) {
        line.Add(rows);
    }
    for (Axis& axis : axes_) {
        Widen(axis, rows.back());
    }
    ApplyRanges();
    if (marked_) {
        PlaceMarks();
    } else {
        ShowLast();
    }
}

void ChronicleCharts::Widen(Axis& axis, const ChronicleRow& row) {
    for (const std::size_t i : axis.lines) {
        const std::int32_t v = lines_[i].Of()(row);
        axis.low = std::min<std::int64_t>(axis.low, v);
        axis.high = std::max<std::int64_t>(axis.high, v);
    }
}

void ChronicleCharts::ApplyRanges() {
    alignments_ = 0;
    for (const Axis& axis : axes_) {
        const std::int64_t step = NiceStep(axis.high - axis.low, 4);
        const std::int64_t low = FloorTo(axis.low, step);
        // Room above the highest point, so that its line does not lie on the plot's edge.
        const std::int64_t high = std::max(CeilTo(axis.high + 1, step), low + step);
        SetTicks(axis.axis, static_cast<qreal>(low), static_cast<qreal>(high),
                 static_cast<qreal>(step));
    }
    PlaceYears();
}

// The axis of years reaches a little past the last year and moves on only when a year passes its
// end: a change of axis makes Qt Charts work out every line's whole shape again.
void ChronicleCharts::PlaceYears() {
    const std::vector<ChronicleRow>& rows = chronicle_.Rows();
    const std::int64_t first = rows.empty() ? 0 : rows.front().year;
    const std::int64_t last = rows.empty() ? 0 : rows.back().year;
    const std::int64_t step = NiceStep(last - first, 6);
    if (last < yearsEnd_) {
        return;
    }
    // A fifth of a tick ahead: little room left empty, and a move every few hundred years once
    // the chronicle is long.
    yearsEnd_ = CeilTo(last + 1, std::max<std::int64_t>(1, step / 5));
    for (const Plot& plot : plots_) {
        SetTicks(plot.years, static_cast<qreal>(first), static_cast<qreal>(yearsEnd_),
                 static_cast<qreal>(step));
    }
}

void ChronicleCharts::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    alignments_ = 0;
}

// A chart has just been laid out with the margins it has now, so the room its scales take is
// read off it alone. The other charts may not have been laid out again since their margins last
// changed: their plot areas read against their new margins would tell a wrong room, and the
// margins would swing to and fro with every layout for ever.
void ChronicleCharts::LaidOut(std::size_t plot) {
    Plot& p = plots_[plot];
    const QRectF area = p.chart->plotArea();
    if (!area.isEmpty()) {
        const QRectF whole = p.chart->rect();
        const QMargins m = p.chart->margins();
        const Room room{area.left() - whole.left() - m.left(),
                        whole.right() - area.right() - m.right()};
        if (p.room != room) {
            p.room = room;
            AlignPlotAreas();
        }
    }
    PlaceMark(p);
}

// Each plot starts where its own scale's labels end; the charts are padded to the widest, so that
// a year lies at the same place on all three.
void ChronicleCharts::AlignPlotAreas() {
    // Qt Charts narrows the scales of a cramped chart, so there its room depends on its margins
    // after all. That could go on in a circle: a few rounds, then the next turn or resize.
    constexpr int kMostAlignments = 8;
    if (aligning_ || alignments_ >= kMostAlignments) {
        return;
    }
    Room widest;
    for (const Plot& p : plots_) {
        if (!p.room) {
            return; // not laid out yet
        }
        widest.left = std::max(widest.left, p.room->left);
        widest.right = std::max(widest.right, p.room->right);
    }
    aligning_ = true;
    bool changed = false;
    for (const Plot& p : plots_) {
        QMargins m = p.chart->margins();
        m.setLeft(kEdge + qRound(widest.left - p.room->left));
        m.setRight(kEdge + qRound(widest.right - p.room->right));
        if (m != p.chart->margins()) {
            p.chart->setMargins(m);
            changed = true;
        }
    }
    alignments_ += changed ? 1 : 0;
    aligning_ = false;
}

void ChronicleCharts::PlaceMark(const Plot& p) {
    if (!marked_ || p.chart->series().isEmpty()) {
        p.mark->hide();
        return;
    }
    const QRectF area = p.chart->plotArea();
    const qreal x = p.chart->mapToPosition(QPointF(*marked_, 0), p.chart->series().front()).x();
    p.mark->setLine(x, area.top(), x, area.bottom());
    p.mark->show();
}

void ChronicleCharts::PlaceMarks() {
    for (const Plot& p : plots_) {
        PlaceMark(p);
    }
}

const ChronicleRow* ChronicleCharts::RowOf(int year) const {
    const std::vector<ChronicleRow>& rows = chronicle_.Rows();
    if (rows.empty()) {
        return nullptr;
    }
    // The years follow one another, from where the chronicle began.
    const std::int64_t i = std::int64_t{year} - rows.front().year;
    if (i >= 0 && i < static_cast<std::int64_t>(rows.size()) &&
        rows[static_cast<std::size_t>(i)].year == year) {
        return &rows[static_cast<std::size_t>(i)];
    }
    const auto it = std::lower_bound(rows.begin(), rows.end(), year,
                                     [](const ChronicleRow& r, int y) { return r.year < y; });
    return it != rows.end() && it->year == year ? &*it : nullptr;
}

void ChronicleCharts::ShowYear(int year) {
    const ChronicleRow* row = RowOf(year);
    if (row == nullptr) {
        ShowLast();
        return;
    }
    if (marked_ != year) {
        marked_ = year;
        ShowFigures(row);
        PlaceMarks();
    }
}

void ChronicleCharts::ShowLast() {
    marked_.reset();
    PlaceMarks();
    ShowFigures(chronicle_.Empty() ? nullptr : &chronicle_.Last());
}

// A chart's heading tells its figures in the year: the one under the pointer, else the last.
void ChronicleCharts::ShowFigures(const ChronicleRow* row) {
    for (const Plot& p : plots_) {
        QString title = p.title;
        if (row != nullptr) {
            QStringList figures;
            for (const std::size_t i : p.lines) {
                figures.append(labels_[i] + ' ' + QString::number(lines_[i].Of()(*row)));
            }
            title += QStringLiteral(" — год %1: ").arg(row->year) + figures.join(", ");
        }
        p.heading->setText(title);
    }
}

QString ChronicleCharts::Readout() const {
    QStringList titles;
    for (const Plot& p : plots_) {
        titles.append(p.heading->text());
    }
    return titles.join('\n');
}

} // namespace olmara

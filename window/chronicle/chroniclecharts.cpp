#include "chroniclecharts.h"
#include "words.h"

#include "window/qtvalues.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace olmara {

using colony::ChronicleRow;

namespace {

struct AxisDef {
    Qt::Alignment side;
    std::string title; // none where the heading says it all
    std::vector<const colony::ChartLine*> lines;
};
struct PlotDef {
    std::string_view name;
    std::string title;
    std::vector<AxisDef> axes;
};

// The rules' charts, each with its left scale and, if it has one, its right.
std::vector<PlotDef> Plots() {
    std::vector<PlotDef> plots;
    for (std::size_t p = 0; p < colony::kChartPlots.size(); ++p) {
        const colony::ChartPlot& plot = colony::kChartPlots[p];
        PlotDef def{plot.name,
                    colony::ChronicleWord(plot.title),
                    {{Qt::AlignLeft, colony::ScaleTitle(p, false), {}}}};
        if (!plot.rightScale.empty()) {
            def.axes.push_back({Qt::AlignRight, colony::ScaleTitle(p, true), {}});
        }
        for (const colony::ChartLine& line : colony::kChartLines) {
            if (static_cast<std::size_t>(line.plot) == p) {
                def.axes[line.right ? 1 : 0].lines.push_back(&line);
            }
        }
        plots.push_back(std::move(def));
    }
    return plots;
}

constexpr int kEdge = 6;              // the least margin beside a plot
constexpr int kLeastPlotHeight = 120; // a chart still readable, on a screen of 768 pixels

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

// How many parts a scale of `height` pixels is cut into, for labels `labelHeight` high with room
// between them; a scale has up to two ticks more than parts.
int TickParts(qreal height, int labelHeight) {
    const int fit = static_cast<int>(height / (labelHeight + 6));
    return std::clamp(fit - 2, 1, 4);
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
    std::int32_t lowest = figure_(rows[begin]);
    std::int32_t highest = lowest;
    for (std::size_t i = begin + 1; i < end; ++i) {
        const std::int32_t v = figure_(rows[i]);
        if (v < lowest) {
            low = i;
            lowest = v;
        }
        if (v > highest) {
            high = i;
            highest = v;
        }
    }
    // The lowest and the highest are all a column of pixels shows; the ends of what is drawn
    // are kept too, so that the line starts and stops at its years.
    std::size_t keep[] = {begin == begin_ ? begin : low, low, high,
                          end == end_ && end_ < rows.size() ? end - 1 : high};
    std::sort(std::begin(keep), std::end(keep));
    for (std::size_t k = 0; k < 4; ++k) {
        if (k == 0 || keep[k] != keep[k - 1]) {
            points.append(Point(rows[keep[k]]));
        }
    }
}

// The runs up to `end` join the settled series; the recent one starts again where it ends. The
// last run may be cut short by the end of what is drawn.
void ThinnedLine::Settle(const std::vector<ChronicleRow>& rows, std::size_t end) {
    for (; folded_ < end; folded_ = std::min(folded_ + stride_, end)) {
        AppendRun(settledPoints_, rows, folded_, std::min(folded_ + stride_, end));
    }
    settled_->replace(settledPoints_);
    QList<QPointF> recent;
    if (!settledPoints_.isEmpty() && folded_ < end_) {
        recent.append(settledPoints_.back());
    }
    for (std::size_t i = folded_; i < end_; ++i) {
        recent.append(Point(rows[i]));
    }
    recent_->replace(recent);
}

void ThinnedLine::Rebuild(const std::vector<ChronicleRow>& rows, std::size_t begin,
                          std::size_t end) {
    end_ = std::min(end, rows.size());
    begin_ = std::min(begin, end_);
    stride_ = 1;
    while ((end_ - begin_) / stride_ > columns_) {
        stride_ *= 2;
    }
    folded_ = begin_;
    settledPoints_.clear();
    // Drawn to the end, the recent years stay apart to be added to, the last at least; else all
    // is settled.
    const std::size_t drawn = end_ - begin_;
    Settle(rows, end_ != rows.size() ? end_
                 : drawn == 0        ? begin_
                                     : begin_ + (drawn - 1) / Chunk() * Chunk());
}

void ThinnedLine::Clear() {
    settled_->clear();
    recent_->clear();
}

void ThinnedLine::Add(const std::vector<ChronicleRow>& rows) {
    if (end_ + 1 != rows.size()) {
        Rebuild(rows, begin_);
        return;
    }
    end_ = rows.size();
    if ((end_ - begin_) / stride_ > columns_) {
        Rebuild(rows, begin_); // runs twice as long: as often as the years double
    } else if (end_ - folded_ <= Chunk()) {
        if (recent_->count() == 0 && !settledPoints_.isEmpty()) {
            recent_->append(settledPoints_.back());
        }
        recent_->append(Point(rows.back()));
    } else {
        Settle(rows, folded_ + Chunk());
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

std::optional<qreal> ChronicleChartView::YearAt(QPointF viewPosition) const {
    const QPointF at = chart()->mapFromScene(mapToScene(viewPosition.toPoint()));
    if (chart()->series().isEmpty() || !chart()->plotArea().contains(at)) {
        return std::nullopt;
    }
    return chart()->mapToValue(at, chart()->series().front()).x();
}

void ChronicleChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && YearAt(event->position())) {
        dragging_ = true;
        emit DragStarted(event->position().x(), chart()->plotArea().width());
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

// A wheel turned fast or a quick drag sends events faster than a long chronicle is drawn: those
// that come before the events are next done with are told as one.
void ChronicleChartView::TellLater() {
    if (!told_) {
        told_ = true;
        QTimer::singleShot(0, this, [this] {
            told_ = false;
            if (dragTo_) {
                emit Dragged(*std::exchange(dragTo_, std::nullopt));
            }
            if (wheelSteps_ != 0) {
                const qreal steps = std::exchange(wheelSteps_, 0);
                if (const std::optional<qreal> year = YearAt(wheelAt_)) {
                    emit Wheeled(*year, steps);
                }
            }
            // Other years lie under the pointer now that did not move.
            if (const std::optional<qreal> year = pointer_ ? YearAt(*pointer_) : std::nullopt) {
                emit YearHovered(qRound(*year));
            }
        });
    }
}

void ChronicleChartView::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    pointer_ = event->position();
    if (dragging_) {
        dragTo_ = event->position().x();
        TellLater();
    }
    if (const std::optional<qreal> year = YearAt(event->position())) {
        emit YearHovered(qRound(*year));
    } else {
        emit Left();
    }
}

void ChronicleChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        dragTo_ = event->position().x();
        TellLater();
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void ChronicleChartView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const int turn = delta.y() != 0 ? delta.y() : delta.x();
    if (turn != 0 && YearAt(event->position())) {
        wheelAt_ = event->position();
        pointer_ = wheelAt_;
        wheelSteps_ += turn / 120.0; // 120 for a notch of most wheels
        TellLater();
    }
    event->accept();
}

void ChronicleChartView::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    pointer_.reset();
    emit Left();
}

// --- ChronicleCharts

ChronicleCharts::ChronicleCharts(const colony::Chronicle& chronicle, std::size_t columns,
                                 QWidget* parent)
    : QWidget(parent), chronicle_(chronicle) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    // Which years are shown, and the two ways back from a zoom.
    auto* controls = new QHBoxLayout;
    span_ = new QLabel(this);
    span_->setObjectName(QStringLiteral("span"));
    span_->setTextFormat(Qt::PlainText);
    span_->setWordWrap(true);
    span_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    controls->addWidget(span_, 1);
    last_ = new QPushButton(QString::fromStdString(colony::LastYearsButton()), this);
    last_->setObjectName(QStringLiteral("lastYears"));
    last_->setCheckable(true);
    connect(last_, &QPushButton::clicked, this,
            [this](bool on) { on ? ShowLastYears() : ShowAll(); });
    controls->addWidget(last_);
    all_ = new QPushButton(Word(colony::kAllYears), this);
    all_->setObjectName(QStringLiteral("allYears"));
    connect(all_, &QPushButton::clicked, this, &ChronicleCharts::ShowAll);
    controls->addWidget(all_);
    layout->addLayout(controls);

    for (const PlotDef& plotDef : Plots()) {
        Plot plot;
        plot.title = QString::fromStdString(plotDef.title);
        plot.chart = new QChart;
        plot.chart->setMargins(QMargins(kEdge, 2, kEdge, 2));
        // No padding around the chart's own margins, nor rounded corners that need it: the
        // height is the plot's.
        plot.chart->layout()->setContentsMargins(0, 0, 0, 0);
        plot.chart->setBackgroundRoundness(0);
        // The heading is the legend: it wraps where Qt Charts' legend would cut its texts short.
        plot.chart->legend()->hide();
        plot.years = MakeAxis(plot.chart, Qt::AlignBottom);
        for (const AxisDef& axisDef : plotDef.axes) {
            Axis axis;
            axis.plot = plots_.size();
            axis.axis = MakeAxis(plot.chart, axisDef.side);
            if (!axisDef.title.empty()) {
                // Level above its scale: a title along the scale would take the width of a narrow
                // chart and be cut short on a low one.
                auto* name =
                    new QGraphicsSimpleTextItem(QString::fromStdString(axisDef.title), plot.chart);
                name->setFont(axis.axis->labelsFont());
                name->setBrush(axis.axis->labelsBrush());
                plot.names.push_back({name, axisDef.side});
            }
            for (const colony::ChartLine* line : axisDef.lines) {
                QLineSeries* parts[2];
                for (QLineSeries*& series : parts) {
                    series = new QLineSeries(plot.chart);
                    series->setName(Word(line->name));
                    QPen pen(FromRgb(line->colour));
                    pen.setWidthF(1.0);
                    series->setPen(pen);
                    plot.chart->addSeries(series);
                    series->attachAxis(plot.years);
                    series->attachAxis(axis.axis);
                }
                axis.lines.push_back(lines_.size());
                plot.lines.push_back(lines_.size());
                labels_.push_back(Word(line->label));
                colours_.push_back(FromRgb(line->colour).name());
                lines_.emplace_back(parts[0], parts[1], line->figure, columns);
            }
            if (axisDef.side == Qt::AlignRight) {
                // Which lines the right-hand scale belongs to.
                axis.axis->setLinePenColor(FromRgb(axisDef.lines.front()->colour));
            }
            axes_.push_back(std::move(axis));
        }
        if (!plot.names.empty()) {
            QMargins m = plot.chart->margins();
            m.setTop(m.top() + qCeil(plot.names.front().first->boundingRect().height()));
            plot.chart->setMargins(m);
        }
        // The figures change every turn: in a label of their own, since a change of the chart's
        // title would lay out and draw the whole chart again.
        plot.heading = new QLabel(plot.title, this);
        plot.heading->setObjectName(FromView(plotDef.name) + QStringLiteral("Figures"));
        plot.heading->setAlignment(Qt::AlignCenter);
        plot.heading->setTextFormat(Qt::RichText);
        // Wrapped, so that a long year's figures never widen the window past the screen; as high
        // as the longest figures need at its width, so that a turn's new text lays out nothing
        // else (see resizeEvent).
        plot.heading->setWordWrap(true);
        plot.heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        plot.heading->setFixedHeight(2 * plot.heading->fontMetrics().lineSpacing());
        layout->addWidget(plot.heading);
        plot.view = new ChronicleChartView(plot.chart, this);
        plot.view->setObjectName(FromView(plotDef.name));
        plot.view->setRenderHint(QPainter::Antialiasing);
        plot.view->setMouseTracking(true);
        plot.view->viewport()->setMouseTracking(true);
        plot.view->setMinimumHeight(kLeastPlotHeight);
        plot.mark = new QGraphicsLineItem(plot.chart);
        plot.mark->setPen(QPen(QColor(0, 0, 0, 110), 1, Qt::DashLine));
        plot.mark->setZValue(1000);
        plot.mark->hide();
        connect(plot.chart, &QChart::plotAreaChanged, this,
                [this, i = plots_.size()] { LaidOut(i); });
        connect(plot.view, &ChronicleChartView::YearHovered, this, &ChronicleCharts::ShowYear);
        connect(plot.view, &ChronicleChartView::Left, this, &ChronicleCharts::ShowLast);
        connect(plot.view, &ChronicleChartView::Wheeled, this, &ChronicleCharts::Zoom);
        connect(plot.view, &ChronicleChartView::DragStarted, this, &ChronicleCharts::StartDrag);
        connect(plot.view, &ChronicleChartView::Dragged, this, &ChronicleCharts::Drag);
        layout->addWidget(plot.view, 1);
        plots_.push_back(plot);
    }
    plots_.back().years->setTitleText(Word(colony::kYearsAxis));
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
    if (shown_ == Shown::Chosen) {
        shown_ = Shown::All; // the years chosen may not be there any more
    }
    Redraw();
    ShowSpan();
    ShowLast();
}

void ChronicleCharts::YearAdded() {
    const std::vector<ChronicleRow>& rows = chronicle_.Rows();
    if (rows.size() != drawn_ + 1) {
        Reload();
        return;
    }
    switch (shown_) {
    case Shown::All:
        drawn_ = rows.size();
        for (ThinnedLine& line : lines_) {
            line.Add(rows);
        }
        for (Axis& axis : axes_) {
            Widen(axis, rows.back());
        }
        ApplyRanges();
        break;
    case Shown::Last:
        Redraw(); // a hundred years: cheap
        break;
    case Shown::Chosen:
        // The lines run on to the plot's right edge, through the year just after the span.
        if (rows.back().year <= chosen_.last + 1) {
            Redraw();
        }
        drawn_ = rows.size();
        break;
    }
    ShowSpan();
    FollowSpan();
}

std::size_t ChronicleCharts::IndexOf(int year) const {
    const std::vector<ChronicleRow>& rows = chronicle_.Rows();
    return static_cast<std::size_t>(
        std::lower_bound(rows.begin(), rows.end(), year,
                         [](const ChronicleRow& r, int y) { return r.year < y; }) -
        rows.begin());
}

void ChronicleCharts::Redraw() {
    const std::vector<ChronicleRow>& rows = chronicle_.Rows();
    std::size_t begin = 0;
    std::size_t end = rows.size();
    if (shown_ != Shown::All && !rows.empty()) {
        // A year beyond each end of the span, so that the lines reach the plot's edges.
        const YearSpan span = ShownYears();
        begin = IndexOf(span.first);
        begin -= begin > 0 ? 1 : 0;
        end = std::min(rows.size(), IndexOf(span.last + 1) + 1);
    }
    // Qt Charts works out a line's shape again at every change of its points or of its axes:
    // the scales change over empty lines, and then each line is drawn once.
    for (ThinnedLine& line : lines_) {
        line.Clear();
    }
    for (Axis& axis : axes_) {
        axis.low = axis.high = 0;
        for (std::size_t i = begin; i < end; ++i) {
            Widen(axis, rows[i]);
        }
    }
    drawn_ = rows.size();
    yearsEnd_ = std::numeric_limits<std::int64_t>::min();
    ApplyRanges();
    // New scales may take another width: laid out now, over the empty lines, and again once the
    // plots are aligned, rather than later over all the points.
    for (int round = 0; round < 2; ++round) {
        for (const Plot& p : plots_) {
            if (QGraphicsLayout* layout = p.chart->layout(); layout != nullptr && isVisible()) {
                layout->activate();
            }
        }
    }
    for (ThinnedLine& line : lines_) {
        line.Rebuild(rows, begin, shown_ == Shown::All ? ThinnedLine::kToTheEnd : end);
    }
    AlignPlotAreas(); // back from chosen years, the room kept for them may be more than needed
}

YearSpan ChronicleCharts::ShownYears() const {
    const std::vector<ChronicleRow>& rows = chronicle_.Rows();
    if (rows.empty()) {
        return {};
    }
    const YearSpan all{rows.front().year, rows.back().year};
    switch (shown_) {
    case Shown::All:
        break;
    case Shown::Last:
        return {std::max(all.first, all.last - kLastYears + 1), all.last};
    case Shown::Chosen:
        return chosen_;
    }
    return all;
}

void ChronicleCharts::ShowAll() {
    shown_ = Shown::All;
    Redraw();
    ShowSpan();
    FollowSpan();
}

void ChronicleCharts::ShowLastYears() {
    shown_ = Shown::Last;
    Redraw();
    ShowSpan();
    FollowSpan();
}

void ChronicleCharts::ShowYears(YearSpan span) {
    const std::vector<ChronicleRow>& rows = chronicle_.Rows();
    if (rows.empty()) {
        return;
    }
    const std::optional<YearSpan> kept =
        colony::KeptWithin(span, {rows.front().year, rows.back().year});
    if (!kept) {
        ShowAll();
        return;
    }
    shown_ = Shown::Chosen;
    chosen_ = *kept;
    Redraw();
    ShowSpan();
    FollowSpan();
}

// The span of the axis as drawn, so that the year under the pointer stays under it.
void ChronicleCharts::Zoom(qreal year, qreal steps) {
    if (chronicle_.Size() < 2) {
        return;
    }
    const QValueAxis* axis = plots_.front().years;
    const QRectF area = plots_.front().chart->plotArea();
    if (const std::optional<YearSpan> span =
            colony::Zoomed(axis->min(), axis->max(), year, steps)) {
        const qreal x =
            area.left() + (year - axis->min()) / (axis->max() - axis->min()) * area.width();
        ShowYears(*span);
        KeepUnder(year, x);
    }
}

// The scales of other figures may be wider or narrower than before and move the plot under the
// pointer at `x`: then other years would lie under it, and the next turn of the wheel would zoom
// on them. The span is moved until `year` is at `x` again; that may change the scales once more.
void ChronicleCharts::KeepUnder(qreal year, qreal x) {
    for (int round = 0; round < 4 && shown_ == Shown::Chosen; ++round) {
        const QRectF area = plots_.front().chart->plotArea();
        const YearSpan now = ShownYears();
        if (area.width() <= 0) {
            return;
        }
        const qreal fraction = std::clamp<qreal>((x - area.left()) / area.width(), 0, 1);
        const YearSpan wanted = colony::Placed(year, fraction, now.last - now.first);
        if (wanted == now) {
            return;
        }
        ShowYears(wanted);
        if (ShownYears() == now) {
            return; // at an end of the chronicle
        }
    }
}

void ChronicleCharts::Pan(int years) {
    if (shown_ == Shown::All) {
        return; // nothing lies beyond
    }
    const YearSpan span = ShownYears();
    ShowYears({span.first + years, span.last + years});
}

void ChronicleCharts::StartDrag(qreal x, qreal plotWidth) {
    drag_ = DragStart{x, std::max<qreal>(plotWidth, 1), ShownYears()};
}

void ChronicleCharts::Drag(qreal x) {
    if (!drag_ || shown_ == Shown::All) {
        return;
    }
    ShowYears(colony::Dragged(drag_->span, x - drag_->x, drag_->width));
}

QString ChronicleCharts::SpanText() const {
    const std::vector<ChronicleRow>& rows = chronicle_.Rows();
    const YearSpan all = rows.empty() ? YearSpan{} : YearSpan{rows.front().year, rows.back().year};
    return QString::fromStdString(colony::SpanText(shown_, ShownYears(), all, rows.empty()));
}

// A year marked is kept while it is shown; else the headings tell the last year shown.
void ChronicleCharts::FollowSpan() {
    const YearSpan span = ShownYears();
    if (marked_ && span.first <= *marked_ && *marked_ <= span.last) {
        PlaceMarks();
    } else {
        ShowLast();
    }
}

const ChronicleRow* ChronicleCharts::LastShown() const {
    const std::size_t end = IndexOf(ShownYears().last + 1);
    return end == 0 ? nullptr : &chronicle_.Rows()[end - 1];
}

void ChronicleCharts::ShowSpan() {
    span_->setText(SpanText());
    all_->setEnabled(shown_ != Shown::All);
    last_->setChecked(shown_ == Shown::Last);
    // A hand over a chart that can be dragged.
    const Qt::CursorShape cursor = shown_ == Shown::All ? Qt::ArrowCursor : Qt::OpenHandCursor;
    for (const Plot& p : plots_) {
        p.view->viewport()->setCursor(cursor);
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
        const std::int64_t step = NiceStep(axis.high - axis.low, plots_[axis.plot].parts);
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
    if (shown_ != Shown::All) {
        const YearSpan span = ShownYears();
        const std::int64_t step = NiceStep(std::int64_t{span.last} - span.first, 6);
        for (const Plot& plot : plots_) {
            SetTicks(plot.years, span.first, span.last, static_cast<qreal>(step));
        }
        return;
    }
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
    FitHeadings();
}

// Each heading as high as its longest figures need at its width: then no year's text is cut, and
// none lays out anything else.
void ChronicleCharts::FitHeadings() {
    ChronicleRow widest;
    widest.year = std::numeric_limits<std::int32_t>::min();
    for (const Plot& p : plots_) {
        const int width = p.heading->width();
        if (width <= 0) {
            continue;
        }
        const int height =
            std::max(HeadingHeight(p, nullptr, width), HeadingHeight(p, &widest, width));
        if (p.heading->height() != height) {
            p.heading->setFixedHeight(height);
        }
    }
}

int ChronicleCharts::HeadingHeight(const Plot& p, const ChronicleRow* row, int width) const {
    QLabel probe;
    probe.setFont(p.heading->font());
    probe.setTextFormat(Qt::RichText);
    probe.setWordWrap(true);
    probe.setText(Heading(p, row, true).first);
    return probe.heightForWidth(width);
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
        // Qt Charts cuts a scale's labels to "..." when they are closer than their height: a
        // low plot gets fewer of them. Its height does not hang on the ticks, so this settles.
        const int parts = TickParts(area.height(), QFontMetrics(p.years->labelsFont()).height());
        if (parts != p.parts) {
            p.parts = parts;
            ApplyRanges();
        }
        // Each scale's name over it, at the chart's edge.
        for (const auto& [name, side] : p.names) {
            const QRectF box = name->boundingRect();
            const qreal x = side == Qt::AlignLeft ? whole.left() + m.left()
                                                  : whole.right() - m.right() - box.width();
            name->setPos(x, area.top() - box.height() - 1);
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
    // Over years chosen by the wheel or a drag, the room only grows: a plot that moved to the
    // left as the scales shrank would slide other years under a pointer that stayed, and the
    // next turn of the wheel would zoom on them.
    Room widest = shown_ == Shown::Chosen ? kept_ : Room{};
    for (const Plot& p : plots_) {
        if (!p.room) {
            return; // not laid out yet
        }
        widest.left = std::max(widest.left, p.room->left);
        widest.right = std::max(widest.right, p.room->right);
    }
    kept_ = widest;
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
    return chronicle_.RowOf(year);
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
    ShowFigures(LastShown());
}

// A chart's heading tells its figures in the year: the one under the pointer, else the last
// shown.
void ChronicleCharts::ShowFigures(const ChronicleRow* row) {
    for (Plot& p : plots_) {
        auto [rich, plain] = Heading(p, row, false);
        p.heading->setText(rich);
        p.readout = std::move(plain);
    }
}

// The heading as shown, each line's name after a square of its colour, and as plain text. For
// `widest`, every figure the widest a number can be.
std::pair<QString, QString> ChronicleCharts::Heading(const Plot& p, const ChronicleRow* row,
                                                     bool widest) const {
    const QString widestNumber = QString::number(std::numeric_limits<std::int32_t>::min());
    QString plain = p.title;
    QString rich = QStringLiteral("<b>%1</b>").arg(p.title.toHtmlEscaped());
    if (row != nullptr) {
        const QString year = QString::fromStdString(colony::HeadingYear(
            (widest ? widestNumber : QString::number(row->year)).toStdString()));
        plain += year;
        rich += year.toHtmlEscaped();
    } else {
        rich += QStringLiteral(": ");
    }
    QStringList figures;
    QStringList keys;
    for (const std::size_t i : p.lines) {
        QString entry = labels_[i];
        if (row != nullptr) {
            entry += ' ' + (widest ? widestNumber : QString::number(lines_[i].Of()(*row)));
        }
        figures.append(entry);
        // A key is never broken across lines; the keys are, between one another.
        keys.append(
            QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                .arg(colours_[i], entry.toHtmlEscaped().replace(' ', QStringLiteral("&nbsp;"))));
    }
    if (row != nullptr) {
        plain += figures.join(QStringLiteral(", "));
    }
    rich += keys.join(QStringLiteral(", "));
    return {rich, plain};
}

QString ChronicleCharts::Readout() const {
    QStringList titles;
    for (const Plot& p : plots_) {
        titles.append(p.readout);
    }
    return titles.join('\n');
}

} // namespace olmara

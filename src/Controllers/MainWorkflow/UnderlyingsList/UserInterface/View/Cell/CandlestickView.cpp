/*
 * Draws a candlestick in two stages. configure() sets the line type, places the zero line, colours
 * the bars and moves them through their constraints, then asks for a layout pass; the layout hook
 * works out the dashed grid, which paintEvent() draws beneath the bars. Bars are placed on the
 * screen-based drawing width but the grid on the view's real frame, so they agree only while the
 * view is 10 points wider than the drawing width.
 */
#include "CandlestickView.h"

#include "CandlestickConfigurator.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"

#include <QPainter>
#include <QPen>

#include <cmath>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

// The drawing area's margin on either side of the view.
constexpr double kMargin = 5;
// The row's fixed parts beside the drawing area: title and price, gaps and the change column.
constexpr double kOutsideDrawing = 108 + 4 + 63 + kMargin + kMargin;
constexpr double kMarkerWidth = 9;

// An empty colour leaves the background unset: the body and the marker get theirs in configure(),
// since it depends on the change.
QWidget* makeBar(QWidget* parent, const QString& colorHex, qreal cornerRadius)
{
    auto* bar = new QWidget(parent);
    ui::ViewLook* look = ui::ViewLook::of(bar);
    if (!colorHex.isEmpty()) {
        look->setBackgroundColor(colorFromHex(colorHex));
    }
    look->setCornerRadius(cornerRadius);
    // Made while the view may already show.
    bar->show();
    return bar;
}

} // namespace

CandlestickView::CandlestickView(QWidget* parent)
    : QWidget(parent)
{
    // Before the first configure() there is no line type, so early layout passes leave the grid
    // empty.
    Layout::setLayoutHook(this, [this] {
        if (currentLineType_) {
            drawLines(*currentLineType_);
        }
    });
}

CandlestickView::LinesType CandlestickView::lineType(double min, double max)
{
    if (max > 0 && min >= 0) {
        return LinesType::positive;
    }
    if (max <= 0 && min < 0) {
        return LinesType::negative;
    }
    // Two bounds of 0 also end here, which matches CandlestickConfigurator: it then puts every
    // value in the middle.
    return LinesType::center;
}

double CandlestickView::drawingWidth()
{
    // A 375-point screen leaves 190 points.
    return ui::Screen::main().bounds().width() - kOutsideDrawing;
}

QWidget* CandlestickView::verticalSeparatorView()
{
    if (!verticalSeparatorView_) {
        verticalSeparatorView_ = makeBar(this, QStringLiteral("#E3E5E5"), 2);
    }
    return verticalSeparatorView_;
}

QWidget* CandlestickView::lowHighView()
{
    if (!lowHighView_) {
        // Made first because Qt stacks later siblings above earlier ones. Each accessor asks for
        // the bar below it in this way, so the order is zero line, low-high bar, body, marker,
        // whichever is requested first.
        verticalSeparatorView();
        lowHighView_ = makeBar(this, QStringLiteral("#C6CBCB"), 2.5);
        ui::ViewLook* look = ui::ViewLook::of(lowHighView_);
        look->setBorderColor(Qt::white);
        look->setBorderWidth(1);
        Layout::equal(lowHighView_, A::height, 5);
        Layout::equal(lowHighView_, A::centerY, this, A::centerY);
        // The two side constraints are kept so that placeBar() can move the bar by changing their
        // constants instead of building new ones.
        lowHighConstraints_.left = Layout::equal(lowHighView_, A::left, this, A::left);
        lowHighConstraints_.right = Layout::equal(lowHighView_, A::right, this, A::right);
    }
    return lowHighView_;
}

QWidget* CandlestickView::openLastView()
{
    if (!openLastView_) {
        lowHighView();
        openLastView_ = makeBar(this, QString(), 1);
        Layout::equal(openLastView_, A::height, 4);
        Layout::equal(openLastView_, A::centerY, this, A::centerY);
        openLastConstraints_.left = Layout::equal(openLastView_, A::left, this, A::left);
        openLastConstraints_.right = Layout::equal(openLastView_, A::right, this, A::right);
    }
    return openLastView_;
}

QWidget* CandlestickView::lastBarView()
{
    if (!lastBarView_) {
        openLastView();
        lastBarView_ = makeBar(this, QString(), 2);
        Layout::equal(lastBarView_, A::width, kMarkerWidth);
        Layout::equal(lastBarView_, A::height, 23);
        Layout::equal(lastBarView_, A::centerY, this, A::centerY);
        lastBarLeft_ = Layout::equal(lastBarView_, A::left, this, A::left);
    }
    return lastBarView_;
}

void CandlestickView::configure(const CandlestickConfigurationModel& model, double min, double max)
{
    currentLineType_ = lineType(min, max);
    placeZeroLine(*currentLineType_);
    const CandlestickConfigurator configurator(model, drawingWidth(), { min, max });

    // The colour follows the change from the previous close, not `increasing`: with an open of 3
    // and a last of 1, the body runs backwards and is still green, because the change is 1.
    const QColor color = colorFromHex(model.priceChangePct < 0 ? QStringLiteral("#BD6B79") : QStringLiteral("#5AB3A8"));
    ui::ViewLook::of(openLastView())->setBackgroundColor(color);
    ui::ViewLook::of(lastBarView())->setBackgroundColor(color);

    // The constraints are passed by reference, so lowHighView() has filled them by the time
    // placeBar() uses them, in whatever order the arguments are evaluated.
    placeBar(lowHighView(), lowHighConstraints_, configurator.xPosition(model.low), configurator.xPosition(model.high));
    if (model.increasing) {
        placeBar(openLastView(), openLastConstraints_, configurator.xPosition(model.open),
                 configurator.xPosition(model.last));
    } else {
        placeBar(openLastView(), openLastConstraints_, configurator.xPosition(model.last),
                 configurator.xPosition(model.open));
    }
    const double change = configurator.xPosition(model.priceChangePct);
    // Set on every call, in both directions, so a marker hidden for one row's value comes back for
    // the next.
    lastBarView()->setVisible(std::isfinite(change));
    if (std::isfinite(change)) {
        // Centred on the change's position in the drawing area.
        lastBarLeft_.setConstant(kMargin + change - kMarkerWidth / 2);
    }
    // The grid follows at the layout pass that the new type asks for.
    Layout::setNeedsLayout(this);
}

// The right constraint counts from the view's right edge. With a drawing width of 190, a bar from
// 50 to 120 gets the constants 55 and -75; in a view 200 wide it then spans 55 to 125, the two
// offsets plus the margin.
void CandlestickView::placeBar(QWidget* bar, BarConstraints& constraints, double from, double to)
{
    const bool finite = std::isfinite(from) && std::isfinite(to);
    bar->setVisible(finite);
    if (!finite) {
        return;
    }
    constraints.left.setConstant(kMargin + from);
    constraints.right.setConstant(-kMargin - (drawingWidth() - to));
}

std::vector<QLineF> CandlestickView::gridLines(LinesType type) const
{
    const QRectF bounds = Layout::frame(this);
    const double w = bounds.width();
    const double h = bounds.height();
    // In a view 200 wide a quarter is 47.5, so the positive type has lines at 52.5, 100, 147.5 and
    // 195. Each type leaves out the position of zero, where the solid separator stands.
    const double quarter = (w - 2 * kMargin) / 4;
    std::vector<double> xs;
    switch (type) {
    case LinesType::positive: xs = { kMargin + quarter, w / 2, w - kMargin - quarter, w - kMargin }; break;
    case LinesType::negative: xs = { kMargin, kMargin + quarter, w / 2, w - kMargin - quarter }; break;
    case LinesType::center: xs = { kMargin, kMargin + quarter, w - kMargin - quarter, w - kMargin }; break;
    }
    std::vector<QLineF> lines;
    for (const double x : xs) {
        lines.emplace_back(x, 0, x, h);
    }
    return lines;
}

void CandlestickView::placeZeroLine(LinesType type)
{
    // Rows of one list usually keep their type, so the constraints are rebuilt only when it
    // changes. The stored type starts empty, which makes the first call go through and place the
    // separator.
    if (separatorLineType_ == type) {
        return;
    }
    // The zero line reaches a point beyond the view at the top and the bottom.
    QWidget* separator = verticalSeparatorView();
    // The types attach the separator to different edges, so a constraint left from the old type
    // would compete with the new one.
    Layout::removeConstraints(separator);
    Layout::equal(separator, A::width, 4);
    Layout::equal(separator, A::top, this, A::top, -1);
    Layout::equal(separator, A::bottom, this, A::bottom, 1);
    switch (type) {
    // At an edge the 4-point line lies inside the drawing area, beginning or ending at zero; only
    // the center type centres it on zero.
    case LinesType::positive: Layout::equal(separator, A::left, this, A::left, kMargin); break;
    case LinesType::negative: Layout::equal(separator, A::right, this, A::right, -kMargin); break;
    case LinesType::center: Layout::equal(separator, A::centerX, this, A::centerX); break;
    }
    separatorLineType_ = type;
}

void CandlestickView::drawLines(LinesType type)
{
    const QRectF bounds = Layout::frame(this);
    std::vector<QLineF> lines { QLineF(0, bounds.height() / 2, bounds.width(), bounds.height() / 2) };
    for (const QLineF& line : gridLines(type)) {
        lines.push_back(line);
    }
    // The hook runs on every layout pass; a repaint is requested only when the lines really
    // differ.
    if (lines != dashedLines_) {
        dashedLines_ = std::move(lines);
        update();
    }
}

void CandlestickView::paintEvent(QPaintEvent*)
{
    if (dashedLines_.empty()) {
        return;
    }
    // Below every bar: the bars are child views, drawn over the view's own painting.
    QPainter painter(this);
    // Crisp hairlines, whatever the painter of a snapshot asks for.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colorFromHex(QStringLiteral("#E3E5E5")), 1);
    // Dash lengths count in pen widths; at width 1 they are 4 points drawn and 2 left open.
    pen.setDashPattern({ 4, 2 });
    // Qt's default square caps would add half a pen width to both ends of a dash, shrinking the
    // gaps from 2 points to 1.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const QLineF& line : dashedLines_) {
        painter.drawLine(line);
    }
}

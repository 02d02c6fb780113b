#pragma once

#include "CandlestickConfigurationModel.h"

#include "Platform/Widgets/LayoutConstraint.h"

#include <QLineF>
#include <QWidget>

#include <optional>
#include <vector>

// One day's candlestick on the list's percent axis, drawn over the axis grid: a grey bar from the
// low to the high, a body from the open to the last level (green for a change of 0 or more, red
// below), and a marker at the change. The grid is four dashed vertical lines and a dashed middle
// line, with a solid line at zero (left edge, right edge or middle, by the line type).
//
// Values are placed on a drawing width that comes from the main screen (its width less 185
// points), never from the view's own size; the drawing area starts 5 points in from the left, and
// the row lays the view out 10 points wider than the drawing width. A value beyond the bounds lies
// outside the view, which clips it; a value that is not finite leaves its bar out.
//
// A view starts unconfigured, without grid or bars. Rows are reused: every configure() moves the
// bars and may change the line type; every layout pass draws the grid again for the view's size.
class CandlestickView : public QWidget
{
public:
    enum class LinesType { positive, negative, center };

    explicit CandlestickView(QWidget* parent = nullptr);

    // `positive` when the axis runs from 0 (or above) to a positive bound, `negative` when it runs
    // from a negative bound to 0 (or below), `center` otherwise.
    static LinesType lineType(double min, double max);
    // The drawing width of the main screen.
    static double drawingWidth();

    void configure(const CandlestickConfigurationModel& model, double min, double max);

    std::optional<LinesType> currentLineType() const { return currentLineType_; }
    // The dashed lines the grid shows now: the middle line, then the four vertical lines.
    const std::vector<QLineF>& dashedLines() const { return dashedLines_; }
    // The four vertical grid lines of a type for the view's current size.
    std::vector<QLineF> gridLines(LinesType type) const;

    QWidget* lowHighView();
    QWidget* openLastView();
    QWidget* lastBarView();
    QWidget* verticalSeparatorView();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct BarConstraints {
        ui::LayoutConstraint left;
        ui::LayoutConstraint right;
    };

    void placeZeroLine(LinesType type);
    void drawLines(LinesType type);
    // A bar between two positions of the drawing area; hidden when either is not finite.
    void placeBar(QWidget* bar, BarConstraints& constraints, double from, double to);

    std::optional<LinesType> currentLineType_;
    std::optional<LinesType> separatorLineType_;
    std::vector<QLineF> dashedLines_;
    QWidget* lowHighView_ = nullptr;
    QWidget* openLastView_ = nullptr;
    QWidget* lastBarView_ = nullptr;
    QWidget* verticalSeparatorView_ = nullptr;
    BarConstraints lowHighConstraints_;
    BarConstraints openLastConstraints_;
    ui::LayoutConstraint lastBarLeft_;
};

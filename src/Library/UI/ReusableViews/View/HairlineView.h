#pragma once

#include <QColor>
#include <QWidget>

// A separator line for rows: a view one point high that paints a hairline (one device pixel) in
// its colour along its bottom edge. Place it by its bottom edge; touches pass through.
class HairlineView : public QWidget
{
    Q_OBJECT

public:
    explicit HairlineView(const QColor& color, QWidget* parent = nullptr);

    QColor color() const { return color_; }

    QSize sizeHint() const override { return QSize(0, 1); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

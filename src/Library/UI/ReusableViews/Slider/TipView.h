#pragma once

#include "Platform/Widgets/LayoutConstraint.h"

#include <QFont>
#include <QMarginsF>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>

// The small white speech bubble that shows a slider value over a thumb: a rounded rectangle with a
// short pointer at the bottom centre, a soft shadow and one line of dark blue text. It sizes itself
// to its text when asked (updateSize()); a new tip is empty and zero by zero.
class TipView : public QWidget
{
    Q_OBJECT

public:
    explicit TipView(QWidget* parent = nullptr);

    // A plain stored value: setting it neither resizes nor repaints the view.
    QString text() const { return text_; }
    void setText(const QString& text) { text_ = text; }
    QFont textFont() const { return textFont_; }
    void setTextFont(const QFont& font) { textFont_ = font; }
    QMarginsF textInsets() const { return textInsets_; }
    void setTextInsets(const QMarginsF& insets) { textInsets_ = insets; }
    // How far the pointer stands right of the bubble's centre (negative: left), for a bubble kept
    // on screen beside its thumb; bounded by the bubble's corners.
    qreal pointerOffset() const { return pointerOffset_; }
    void setPointerOffset(qreal offset);

    // The text's size on one line plus the insets; zero for an empty text.
    QSizeF contentSize() const;
    // Sets the view's size constraint (or, without a parent, its size) to contentSize().
    void updateSize();
    QSizeF sizeConstraint() const;

    // The drawing's geometry for the view's current size.
    QRectF bubbleRect() const;
    QPolygonF pointer() const;
    QRectF textRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF boundsSize() const;

    QString text_;
    QFont textFont_;
    QMarginsF textInsets_ { 4, 4, 4, 4 };
    qreal pointerOffset_ = 0;
    ui::LayoutConstraint width_;
    ui::LayoutConstraint height_;
};

#pragma once

#include "Platform/Core/AttributedString.h"

#include <QSizeF>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QPainter;
class QTextLayout;

namespace ui {

// A text label that draws plain or attributed text (runs of font, colour and underline, a
// line-height multiple), on a given number of lines (0: as many as the text needs, wrapped at
// the width) with the last line cut short by an ellipsis, centred vertically. A one-line label
// can shrink its fonts to fit its width, down to a minimum scale. Text is never read as markup.
class Label : public QWidget
{
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_.text(); }
    void setText(const QString& text);
    const AttributedString& attributedText() const { return text_; }
    void setAttributedText(const AttributedString& text);

    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);

    bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    qreal minimumScaleFactor() const { return minimumScale_; }
    void setMinimumScaleFactor(qreal factor);

    // The font scale used at the current width (1 unless the text had to shrink).
    qreal appliedFontScale() const;
    // Lines drawn at a width, and whether the text had to be cut short.
    int lineCount(qreal width) const;
    bool isTruncated(qreal width) const;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Layout;
    // What a layout of the text measures at a width and font scale.
    struct Measure {
        std::pair<qreal, qreal> widthAndScale;
        QSizeF natural; // the widest line's width, and the lines' height
        int lines = 0;
        bool truncated = false;
    };
    void build(Layout& layout, qreal width, qreal scale) const;
    // The measure of a layout at the width and scale, laid out once until the text, its font or
    // its number of lines change (sizes are asked for again and again by every layout pass).
    const Measure& measure(qreal width, qreal scale) const;
    // The layout of the text at the width and scale: the last one built is kept, so that a paint
    // of an unchanged text (its tile's fill changed below it) draws without laying it out again.
    std::shared_ptr<const Layout> laidOut(qreal width, qreal scale) const;
    qreal fittingScale(qreal width) const;
    void drawAttachments(QPainter& painter, const Layout& layout, const QPointF& origin) const;
    void textChanged();

    AttributedString text_;
    QColor textColor_ = Qt::black;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    int numberOfLines_ = 1;
    bool adjustsFontSize_ = false;
    qreal minimumScale_ = 0;
    // The last few measures, newest last.
    mutable std::vector<Measure> measures_;
    // The last layout built, and the width and scale it was built at.
    mutable std::shared_ptr<const Layout> laidOut_;
    mutable std::pair<qreal, qreal> laidOutAt_;
};

} // namespace ui

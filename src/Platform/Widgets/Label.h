#pragma once

#include "Platform/Core/AttributedString.h"

#include <QWidget>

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
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text.text(); }
    void setText(const QString &text);
    const AttributedString &attributedText() const { return m_text; }
    void setAttributedText(const AttributedString &text);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);

    bool adjustsFontSizeToFitWidth() const { return m_adjustsFontSize; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    qreal minimumScaleFactor() const { return m_minimumScale; }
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
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Layout;
    void build(Layout &layout, qreal width, qreal scale) const;
    qreal fittingScale(qreal width) const;
    void textChanged();

    AttributedString m_text;
    QColor m_textColor = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    int m_numberOfLines = 1;
    bool m_adjustsFontSize = false;
    qreal m_minimumScale = 0;
};

} // namespace ui

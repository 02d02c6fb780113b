/*
 * A display-only widget: its owner pushes text and colours in through the setters, and painting
 * reads nothing but these stored values.
 */
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The price in a rounded box, 76 points wide.
class CryptosPriceBoxView : public QWidget
{
    Q_OBJECT

public:
    // Fixes the width only; the height comes from the layout the box is put in.
    static constexpr int kWidth = 76;
    static constexpr double kCornerRadius = 5;

    explicit CryptosPriceBoxView(QWidget* parent = nullptr);

    void setText(const QString& text);
    void setBackgroundColor(const QColor& color);
    void setTextColor(const QColor& color);

    QString text() const { return text_; }
    QColor backgroundColor() const { return background_; }
    QColor textColor() const { return textColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    // Both colours start out transparent, so nothing is drawn until they are set.
    QColor background_ = Qt::transparent;
    QColor textColor_ = Qt::transparent;
};

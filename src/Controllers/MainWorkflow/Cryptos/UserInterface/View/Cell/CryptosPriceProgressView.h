#pragma once

#include <QColor>
#include <QWidget>

class CryptosProgressView;
class QLabel;

// A change's text over its bar, both against the price box: trailing (left of the box, text and
// bar at the right edge) or leading (right of the box, at the left edge).
class CryptosPriceProgressView : public QWidget
{
    Q_OBJECT

public:
    CryptosPriceProgressView(Qt::Alignment alignment, const QColor& color, QWidget* parent = nullptr);

    void setProgressValue(double value);
    void setProgressDescription(const QString& text);

    QLabel* label() const { return label_; }
    CryptosProgressView* bar() const { return bar_; }

private:
    QLabel* label_;
    CryptosProgressView* bar_;
};

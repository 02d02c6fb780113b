#pragma once

#include <QIcon>
#include <QWidget>

class QLabel;

namespace ui {
class Label;
}

// The cryptocurrency bar at the right end of a detail page's strip: the currency's icon (12 by 12,
// fitted) and its name in white, on a rounded dark blue card whose width follows the name.
class StockDetailsBarView : public QWidget
{
    Q_OBJECT

public:
    explicit StockDetailsBarView(QWidget* parent = nullptr);

    QLabel* iconImageView() const { return iconImageView_; }
    ui::Label* titleLabel() const { return titleLabel_; }

    // The name; the bar widens or narrows to it.
    void setTitle(const QString& title);
    // The icon, drawn fitted into the 12-point square.
    void setIcon(const QIcon& icon);
    const QIcon& icon() const { return icon_; }

    QSize sizeHint() const override;

private:
    QLabel* iconImageView_;
    ui::Label* titleLabel_;
    QIcon icon_;
};

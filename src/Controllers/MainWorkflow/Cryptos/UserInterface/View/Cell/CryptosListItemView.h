#pragma once

#include <QWidget>

#include <memory>

class CryptosListItemPriceView;
class CryptosListItemViewModel;
class QLabel;

// A row of the list, 43 points high: the currency's icon (from the first three characters of the
// name), the name and the price view. A click on the row sends tapped().
class CryptosListItemView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 43;
    static constexpr int kNameWidth = 75;

    explicit CryptosListItemView(std::shared_ptr<CryptosListItemViewModel> item, QWidget* parent = nullptr);

    const std::shared_ptr<CryptosListItemViewModel>& item() const { return item_; }
    QLabel* iconLabel() const { return icon_; }
    QLabel* nameLabel() const { return name_; }
    CryptosListItemPriceView* priceView() const { return price_; }

signals:
    void tapped(qint64 id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<CryptosListItemViewModel> item_;
    QLabel* icon_;
    QLabel* name_;
    CryptosListItemPriceView* price_;
    bool pressed_ = false;
};

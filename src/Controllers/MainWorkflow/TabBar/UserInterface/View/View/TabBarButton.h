#pragma once

#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarButtonType.h"
#include "Library/UI/ReusableViews/ProgressButton.h"

#include <QPixmap>

#include <optional>

class QLabel;

namespace ui {
class Label;
}

// One tab of the custom tab bar: a 24-point icon 5 points below the top and a 9-point title
// under it; selected shows the selected icon and a "#141e55" title, otherwise the plain icon and a
// "9b9b9b" title.
class TabBarButton : public ProgressButton
{
    Q_OBJECT

public:
    static constexpr int kIconSize = 24;
    static constexpr int kIconTop = 5;
    static constexpr int kTitleSpacing = 3;

    explicit TabBarButton(QWidget* parent = nullptr, ActionTimeOutValidator::Clock clock = {});

    std::optional<K::TabBar::ButtonType> type;
    QPixmap iconImage;
    QPixmap selectedIconImage;

    QLabel* iconImageView() const { return iconImageView_; }
    ui::Label* tabTitleLabel() const { return tabTitleLabel_; }

    // Updates the look, then stores the state.
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContent();

    QLabel* iconImageView_ = nullptr;
    ui::Label* tabTitleLabel_ = nullptr;
};

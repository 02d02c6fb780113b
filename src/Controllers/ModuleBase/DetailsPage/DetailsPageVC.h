#pragma once

#include "Controllers/ModuleBase/ModuleVC.h"
#include "Library/BaseModule/NavigationBarButtonType.h"
#include "Library/BaseModule/RightBarButton.h"
#include "Library/BaseModule/TraderCallButton.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/NavigationItem.h"

#include <memory>

// The view-controller side a product details page shares: its presenter (`eventHandler`, a
// ModuleInterface with viewStateChanged, watchlistSelected and setAlertSelected), told when the
// page has appeared and when it will disappear, which starts and stops the live prices; no large
// title; and the bar's right items from the right edge inwards: the trader call (with its own
// login gate), the watchlist button (selected while the product is on the watchlist) and the
// set-alert button. A page declares Q_OBJECT itself.
template<typename ViewInterface, typename ModuleInterface>
class DetailsPageVC : public ModuleVC<ViewInterface>
{
public:
    using ModuleVC<ViewInterface>::ModuleVC;

    std::shared_ptr<ModuleInterface> eventHandler;

    ProgressButton* phoneButton() const { return phoneButton_; }
    ProgressButton* watchlistNavigationButton() const { return watchlistNavigationButton_; }
    ProgressButton* setAlertButton() const { return setAlertButton_; }

    void setWatchlistSelected(bool selected) override
    {
        if (watchlistNavigationButton_) {
            watchlistNavigationButton_->setSelected(selected);
        }
    }

protected:
    void viewWillAppear(bool animated) override
    {
        ModuleVC<ViewInterface>::viewWillAppear(animated);
        this->navigationItem()->setLargeTitleDisplayMode(ui::NavigationItem::LargeTitleDisplayMode::Never);
    }

    void viewDidAppear(bool animated) override
    {
        ModuleVC<ViewInterface>::viewDidAppear(animated);
        if (eventHandler) {
            eventHandler->viewStateChanged(false);
        }
    }

    void viewWillDisappear(bool animated) override
    {
        ModuleVC<ViewInterface>::viewWillDisappear(animated);
        if (eventHandler) {
            eventHandler->viewStateChanged(true);
        }
    }

    // Appends the three right items, after the back button.
    void addBarButtons()
    {
        phoneButton_ = appendTraderCallButton(this);

        watchlistNavigationButton_ = appendRightBarButton(this, [](ui::ViewController& shown) {
            if (auto& handler = static_cast<DetailsPageVC&>(shown).eventHandler) {
                handler->watchlistSelected();
            }
        });
        // No highlighted image of its own: pressed while unselected it shows the normal one.
        const QPixmap watchlistSelected = navigationBarSelectedImage(NavigationBarButtonType::watchlist);
        watchlistNavigationButton_->setImage(navigationBarImage(NavigationBarButtonType::watchlist));
        watchlistNavigationButton_->setImage(watchlistSelected, ui::Button::State::selected);
        watchlistNavigationButton_->setImage(watchlistSelected, ui::Button::State::selectedHighlighted);

        setAlertButton_ = appendRightBarButton(this, [](ui::ViewController& shown) {
            if (auto& handler = static_cast<DetailsPageVC&>(shown).eventHandler) {
                handler->setAlertSelected();
            }
        });
        const QPixmap setAlertSelected = navigationBarSelectedImage(NavigationBarButtonType::setAlert);
        setAlertButton_->setImage(navigationBarImage(NavigationBarButtonType::setAlert));
        setAlertButton_->setImage(setAlertSelected, ui::Button::State::highlighted);
        setAlertButton_->setImage(setAlertSelected, ui::Button::State::selected);
    }

private:
    ProgressButton* phoneButton_ = nullptr;
    ProgressButton* watchlistNavigationButton_ = nullptr;
    ProgressButton* setAlertButton_ = nullptr;
};

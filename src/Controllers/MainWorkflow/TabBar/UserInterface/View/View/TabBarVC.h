#pragma once

#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarButtonType.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ActionTimeOutValidator.h"
#include "Platform/Widgets/TabBarController.h"

#include <QList>
#include <QPointer>

#include <memory>

class TabBarButton;
class TabBarModuleInterface;

// The main tab bar: the system bar is hidden and replaced by a bar of five custom buttons at the
// bottom (49 points plus the bottom safe-area inset, fixed at the first layout pass in a window).
// Selecting a tab always shows the tab's root screen; the watchlist and most-active tabs are
// behind the login gate.
class TabBarVC : public ui::TabBarController
{
    Q_OBJECT

public:
    static constexpr int kBarHeight = 49;

    // The buttons' clock defaults to the current time (tests pass their own).
    explicit TabBarVC(ActionTimeOutValidator::Clock clock = {}, QObject* parent = nullptr);
    ~TabBarVC() override;

    // Held strongly: the wireframe lives as long as the tab bar.
    std::shared_ptr<TabBarModuleInterface> eventHandler;

    const QList<TabBarButton*>& buttonsArray() const { return buttonsArray_; }
    bool firstLayout() const { return firstLayout_; }
    K::TabBar::ButtonType selectedTabType = K::TabBar::ButtonType::equities;

    QWidget* separatorView() const { return separatorView_; }
    QWidget* buttonsContainerView() const { return buttonsContainerView_; }

    void tabButtonTapped(K::TabBar::ButtonType type);
    // Makes the buttons, the selected page and its navigation stack agree with selectedTabType.
    void applySelectedTab();

protected:
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    // A tab whose module still waits is built before it shows.
    void prepareToSelect(int index) override;

private:
    void buildBar();
    void layoutBar();

    ActionTimeOutValidator::Clock clock_;
    QList<TabBarButton*> buttonsArray_;
    bool firstLayout_ = true;
    int barHeight_ = kBarHeight;
    QWidget* separatorView_ = nullptr;
    QWidget* buttonsContainerView_ = nullptr;
};

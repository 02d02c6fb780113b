/*
 * Shows one of several child pages at a time above a bar with one button per page. The child
 * controller list is the source of truth: selectedIndex_ points into it, and each button's id is
 * its page's index, so the bar is rebuilt whenever the list changes. Pages can be set and selected
 * before the view is loaded; loadView() then builds the widgets from that state. A switch while on
 * screen runs in a fixed order: both pages begin their transitions, the index and the shown view
 * change, the transitions end, and the index signal goes out last.
 */
#include "Platform/Widgets/TabBarController.h"

#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/PlainButtonText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QToolButton>
#include <QWidget>

namespace ui {

namespace {
// A page's name on the bar: its title, or for a navigation stack without one, its root's title.
QString pageTitle(ViewController* page)
{
    if (!page->title().isEmpty()) {
        return page->title();
    }
    if (auto* navigation = qobject_cast<NavigationController*>(page)) {
        const auto stack = navigation->viewControllers();
        if (!stack.isEmpty()) {
            // The first controller is the stack's root, so the tab keeps its name while other
            // screens are pushed above it.
            return stack.first()->title();
        }
    }
    return {};
}
} // namespace

TabBarController::TabBarController(QObject* parent)
    : ViewController(parent)
{
}

TabBarController::~TabBarController() = default;

QList<ViewController*> TabBarController::viewControllers() const
{
    return childViewControllers();
}

void TabBarController::setViewControllers(const QList<ViewController*>& requested, bool animated)
{
    const auto change = childrenChange(requested);
    if (!change) {
        return;
    }
    const auto& pages = change->controllers;
    // Looked up before the children change, since selectedViewController() reads the current list.
    ViewController* oldSelected = selectedViewController();
    // The selection is kept by position, not by page. With B selected in A, B, C, a new list C, A
    // keeps index 1 and so selects A; a list of one page falls back to 0, an empty one to -1.
    const int newIndex = pages.isEmpty()
        ? -1
        : ((selectedIndex_ >= 0 && selectedIndex_ < pages.size()) ? selectedIndex_ : 0);
    ViewController* newSelected = newIndex >= 0 ? pages.at(newIndex) : nullptr;
    // Compares the pages rather than the indexes: a new page at the same index still needs its
    // transitions.
    const bool switchShown = oldSelected != newSelected && appearanceState() != AppearanceState::Disappeared;

    beginChildrenChange(*change);
    // The arriving page hears first, as on the phone.
    if (switchShown) {
        if (newSelected) {
            newSelected->beginAppearanceTransition(true, animated);
        }
        if (oldSelected) {
            oldSelected->beginAppearanceTransition(false, animated);
        }
    }
    applyChildrenChange(*change, pages_ ? pages_->layout() : nullptr);
    const int previousIndex = selectedIndex_;
    // Set before the next two calls, which both read it to choose the view and the checked button.
    selectedIndex_ = newIndex;
    showSelected();
    rebuildSystemBar();
    if (switchShown) {
        if (oldSelected) {
            oldSelected->endAppearanceTransition();
        }
        // While the container itself is still appearing or disappearing, the new page's transition
        // is not ended here; childrenForAppearance() names it as the page that goes along with the
        // container.
        if (newSelected && appearanceState() == AppearanceState::Appeared) {
            newSelected->endAppearanceTransition();
        }
    }
    endChildrenChange(*change);
    // Replacing the page at an unchanged index raises no signal.
    if (previousIndex != selectedIndex_) {
        emit selectedIndexChanged(selectedIndex_);
    }
}

int TabBarController::selectedIndex() const
{
    return selectedIndex_;
}

void TabBarController::setSelectedIndex(int index)
{
    const auto pages = viewControllers();
    // Selecting the current page again does nothing, so a tap on its button causes no transition
    // and no signal.
    if (index < 0 || index >= pages.size() || index == selectedIndex_) {
        return;
    }
    // Runs before the index changes and before any page hears of the switch.
    prepareToSelect(index);
    ViewController* oldSelected = selectedViewController();
    ViewController* newSelected = pages.at(index);
    const bool onScreen = appearanceState() != AppearanceState::Disappeared;
    // The arriving page hears first, as on the phone.
    if (onScreen) {
        newSelected->beginAppearanceTransition(true, false);
        if (oldSelected) {
            oldSelected->beginAppearanceTransition(false, false);
        }
    }
    selectedIndex_ = index;
    showSelected();
    if (systemButtons_) {
        if (QAbstractButton* button = systemButtons_->button(index)) {
            // Needed when code makes the selection; after a tap the button is checked already.
            // setChecked() does not raise idClicked, so this does not call back into
            // setSelectedIndex().
            button->setChecked(true);
        }
    }
    if (onScreen) {
        if (oldSelected) {
            oldSelected->endAppearanceTransition();
        }
        if (appearanceState() == AppearanceState::Appeared) {
            newSelected->endAppearanceTransition();
        }
    }
    emit selectedIndexChanged(index);
}

ViewController* TabBarController::selectedViewController() const
{
    const auto pages = viewControllers();
    return (selectedIndex_ >= 0 && selectedIndex_ < pages.size()) ? pages.at(selectedIndex_) : nullptr;
}

void TabBarController::setSelectedViewController(ViewController* controller)
{
    // A controller that is not one of the pages, null included, gives -1 and is ignored.
    const auto index = viewControllers().indexOf(controller);
    if (index >= 0) {
        setSelectedIndex(int(index));
    }
}

bool TabBarController::isTabBarHidden() const
{
    return tabBarHidden_;
}

void TabBarController::setTabBarHidden(bool hidden)
{
    // Remembered even without a view, so that loadView() can apply it.
    tabBarHidden_ = hidden;
    if (systemBar_) {
        systemBar_->setVisible(!hidden);
    }
}

void TabBarController::loadView()
{
    auto* root = new QWidget;
    pages_ = new QWidget(root);
    new QStackedLayout(pages_);
    systemBar_ = new QWidget(root);
    systemBar_->setObjectName(QStringLiteral("systemTabBar"));
    systemBar_->setAttribute(Qt::WA_StyledBackground, true);
    systemBar_->setStyleSheet(
        QStringLiteral("#systemTabBar { background: #F9F9F9; border-top: 1px solid #D8D8D8; }"
                       "#systemTabBar QToolButton { border: none; color: #8E8E93; font-size: 11px; }"
                       "#systemTabBar QToolButton:checked { color: #007AFF; }"));
    auto* barLayout = new QHBoxLayout(systemBar_);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    systemButtons_ = new QButtonGroup(systemBar_);
    systemButtons_->setExclusive(true);
    connect(systemButtons_, &QButtonGroup::idClicked, this, &TabBarController::setSelectedIndex);
    systemBar_->setVisible(!tabBarHidden_);
    // The root is a plain QWidget, so its resizes are caught by the filter to place the pages and
    // the bar again.
    root->installEventFilter(this);
    // Has to come before layoutBar(), which returns early as long as viewIfLoaded() gives no root.
    setView(root);
    showSelected();
    rebuildSystemBar();
    layoutBar();
}

QList<ViewController*> TabBarController::childrenForAppearance() const
{
    // Just the selected page follows the container's own appearing and disappearing; the others
    // are not on screen.
    ViewController* selected = selectedViewController();
    return selected ? QList<ViewController*> { selected } : QList<ViewController*> {};
}

bool TabBarController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewIfLoaded() && event->type() == QEvent::Resize) {
        layoutBar();
    }
    return ViewController::eventFilter(watched, event);
}

void TabBarController::viewSafeAreaInsetsDidChange()
{
    layoutBar();
}

void TabBarController::showSelected()
{
    ViewController* selected = selectedViewController();
    if (!pages_ || !selected) {
        return;
    }
    auto* stack = static_cast<QStackedLayout*>(pages_->layout());
    // A page's view is asked for when the page is first selected, and joins the stack then, so
    // setting many pages does not load all their views here.
    QWidget* view = selected->view();
    if (stack->indexOf(view) < 0) {
        stack->addWidget(view);
    }
    stack->setCurrentWidget(view);
    view->show();
}

void TabBarController::rebuildSystemBar()
{
    if (!systemBar_) {
        return;
    }
    // buttons() returns a list of its own, so buttons can be removed from the group inside the
    // loop.
    for (QAbstractButton* button : systemButtons_->buttons()) {
        systemButtons_->removeButton(button);
        delete button;
    }
    const auto pages = viewControllers();
    for (int i = 0; i < pages.size(); ++i) {
        auto* button = new QToolButton(systemBar_);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        systemButtons_->addButton(button, i);
        systemBar_->layout()->addWidget(button);
        button->setChecked(i == selectedIndex_);
        connect(pages[i], &ViewController::titleChanged, this, &TabBarController::updateSystemBarTitles);
        if (auto* navigation = qobject_cast<NavigationController*>(pages[i])) {
            connect(navigation, &NavigationController::viewControllersChanged, this,
                    &TabBarController::updateSystemBarTitles);
        }
    }
    updateSystemBarTitles();
}

void TabBarController::updateSystemBarTitles()
{
    if (!systemButtons_) {
        return;
    }
    const auto pages = viewControllers();
    for (int i = 0; i < pages.size(); ++i) {
        if (QAbstractButton* button = systemButtons_->button(i)) {
            button->setText(plainButtonText(pageTitle(pages[i])));
        }
        if (auto* navigation = qobject_cast<NavigationController*>(pages[i])) {
            if (!navigation->viewControllers().isEmpty()) {
                // The root of a navigation stack can change, so it is connected at each update
                // instead of once. This method runs again at every title change, and without the
                // unique connection the calls would pile up.
                connect(navigation->viewControllers().first(), &ViewController::titleChanged, this,
                        &TabBarController::updateSystemBarTitles, Qt::UniqueConnection);
            }
        }
    }
}

void TabBarController::layoutBar()
{
    QWidget* root = viewIfLoaded();
    if (!root) {
        return;
    }
    // The pages take the whole root and the bar lies over their lower edge, so hiding the bar
    // uncovers the page without a new layout.
    pages_->setGeometry(root->rect());
    const int bottomInset = safeAreaInsets().bottom();
    // The bar grows by the bottom inset to reach the screen's edge: an inset of 34 makes it 34
    // taller and starts it 34 higher.
    const int height = kTabBarHeight + bottomInset;
    systemBar_->setGeometry(0, root->height() - height, root->width(), height);
    systemBar_->raise();
}

} // namespace ui

/*
 * Replaces the system tab bar with custom buttons and turns their taps into tab changes.
 * viewDidLoad builds the bar, and each layout pass places it again. A tap stores the tab in
 * selectedTabType and then, directly or through the login gate, reaches applySelectedTab, which
 * updates the buttons, the page and its stack. Building modules and popping stacks is left to
 * eventHandler.
 */
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"

#include "Controllers/MainWorkflow/TabBar/ApplicationLogic/TabBarModuleInterface.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarButton.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Core/SvgImage.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/Window.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace {

QWidget* coloredView(QWidget* parent, const QString& hex)
{
    auto* view = new QWidget(parent);
    view->setAutoFillBackground(true);
    QPalette colors = view->palette();
    colors.setColor(QPalette::Window, colorFromHex(hex));
    view->setPalette(colors);
    return view;
}

QPixmap tabIcon(const QString& name)
{
    // Falls back to a ratio of 1.0 when there is no application object.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    return ui::SvgImage::pixmap(name, QSize(TabBarButton::kIconSize, TabBarButton::kIconSize), std::nullopt, ratio);
}

} // namespace

TabBarVC::TabBarVC(ActionTimeOutValidator::Clock clock, QObject* parent)
    : ui::TabBarController(parent)
    , clock_(std::move(clock))
{
}

TabBarVC::~TabBarVC() = default;

void TabBarVC::viewDidLoad()
{
    ui::TabBarController::viewDidLoad();
    buildBar();
}

void TabBarVC::buildBar()
{
    setTabBarHidden(true);
    separatorView_ = coloredView(view(), QStringLiteral("e9e9e9"));
    buttonsContainerView_ = coloredView(view(), QStringLiteral("f9f9f9"));
    if (ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true, false);
    QPalette colors = view()->palette();
    colors.setColor(QPalette::Window, Qt::white);
    view()->setPalette(colors);
    view()->setAutoFillBackground(true);

    QPointer<TabBarVC> weakSelf(this);
    for (int raw = 0; raw < K::TabBar::kButtonTypeCount; ++raw) {
        // Dereferenced unchecked because the loop stays within 0 to kButtonTypeCount - 1, where
        // the conversion succeeds.
        const K::TabBar::ButtonType type = *K::TabBar::buttonTypeFromRawValue(raw);
        auto* button = new TabBarButton(buttonsContainerView_, clock_);
        button->type = type;
        button->tabTitleLabel()->setText(K::TabBar::title(type));
        button->iconImage = tabIcon(K::TabBar::iconName(type));
        button->selectedIconImage = tabIcon(K::TabBar::selectedIconName(type));
        button->setActionBlock([weakSelf, type] {
            if (weakSelf)
                weakSelf->tabButtonTapped(type);
        });
        // Comes after both images are set, since it copies the plain one into the icon label.
        button->setSelected(false);
        buttonsArray_.append(button);
    }
    separatorView_->show();
    buttonsContainerView_->show();
    layoutBar();
}

void TabBarVC::viewWillLayoutSubviews()
{
    ui::TabBarController::viewWillLayoutSubviews();
    layoutBar();
}

void TabBarVC::layoutBar()
{
    // A layout pass may come before buildBar, when there is nothing to place.
    if (!buttonsContainerView_)
        return;
    // The bar's height is fixed at the first layout pass in a window, with the bottom inset of
    // that moment.
    if (firstLayout_ && window()) {
        // A bottom inset of 34 gives 49 + 34 = 83. The buttons stay 49 high, so the inset remains
        // as an empty strip below them.
        barHeight_ = kBarHeight + safeAreaInsets().bottom();
        firstLayout_ = false;
    }
    const QRect bounds = view()->rect();
    buttonsContainerView_->setGeometry(0, bounds.height() - barHeight_, bounds.width(), barHeight_);
    const qreal scale = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    // At scale 3, qRound(0.33) is 0 and the maximum lifts it to 1, so the separator does not
    // vanish.
    const int hairline = std::max(1, qRound(1.0 / scale));
    separatorView_->setGeometry(0, buttonsContainerView_->y() - hairline, bounds.width(), hairline);
    separatorView_->raise();
    buttonsContainerView_->raise();

    // Integer division: a width of 393 gives 78 per button and leaves 3 points free at the right.
    const int buttonWidth = bounds.width() / K::TabBar::kButtonTypeCount;
    for (int index = 0; index < buttonsArray_.size(); ++index)
        buttonsArray_.at(index)->setGeometry(index * buttonWidth, 0, buttonWidth, kBarHeight);
}

void TabBarVC::prepareToSelect(int index)
{
    if (eventHandler)
        eventHandler->prepareTab(index);
}

void TabBarVC::tabButtonTapped(K::TabBar::ButtonType type)
{
    selectedTabType = type;
    if (!K::TabBar::requiresAuthorization(type)) {
        applySelectedTab();
        return;
    }
    // Without a handler or a gate, a gated tab is not opened.
    if (!eventHandler || !eventHandler->requiredAuthorizationWireframe())
        return;
    QPointer<TabBarVC> weakSelf(this);
    // The callback is given no tab; it applies whatever selectedTabType holds when it runs.
    eventHandler->requiredAuthorizationWireframe()->performAuthorized(this, [weakSelf] {
        if (weakSelf)
            weakSelf->applySelectedTab();
    });
}

void TabBarVC::applySelectedTab()
{
    // One copy serves the whole pass, so the buttons, the page and the popped stack refer to the
    // same tab.
    const K::TabBar::ButtonType selected = selectedTabType;
    for (TabBarButton* button : std::as_const(buttonsArray_))
        button->setSelected(button->type.has_value() && *button->type == selected);
    // Read before the selection changes, to tell a repeated tap from a switch. Tapping tab 2 while
    // it is shown pops its stack with animation (2 == 2); coming from tab 0 resets the stack
    // without one.
    const int previousIndex = selectedIndex();
    setSelectedIndex(K::TabBar::rawValue(selected));
    if (eventHandler)
        eventHandler->popToRoot(K::TabBar::rawValue(selected), K::TabBar::rawValue(selected) == previousIndex);
}

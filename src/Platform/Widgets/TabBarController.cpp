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
QString pageTitle(ViewController *page)
{
    if (!page->title().isEmpty()) {
        return page->title();
    }
    if (auto *navigation = qobject_cast<NavigationController *>(page)) {
        const auto stack = navigation->viewControllers();
        if (!stack.isEmpty()) {
            return stack.first()->title();
        }
    }
    return {};
}
} // namespace

TabBarController::TabBarController(QObject *parent)
    : ViewController(parent)
{
}

TabBarController::~TabBarController() = default;

QList<ViewController *> TabBarController::viewControllers() const
{
    return childViewControllers();
}

void TabBarController::setViewControllers(const QList<ViewController *> &requested, bool animated)
{
    const auto change = childrenChange(requested);
    if (!change) {
        return;
    }
    const auto &pages = change->controllers;
    ViewController *oldSelected = selectedViewController();
    const int newIndex =
        pages.isEmpty() ? -1 : ((m_selectedIndex >= 0 && m_selectedIndex < pages.size()) ? m_selectedIndex : 0);
    ViewController *newSelected = newIndex >= 0 ? pages.at(newIndex) : nullptr;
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
    applyChildrenChange(*change, m_pages ? m_pages->layout() : nullptr);
    const int previousIndex = m_selectedIndex;
    m_selectedIndex = newIndex;
    showSelected();
    rebuildSystemBar();
    if (switchShown) {
        if (oldSelected) {
            oldSelected->endAppearanceTransition();
        }
        if (newSelected && appearanceState() == AppearanceState::Appeared) {
            newSelected->endAppearanceTransition();
        }
    }
    endChildrenChange(*change);
    if (previousIndex != m_selectedIndex) {
        emit selectedIndexChanged(m_selectedIndex);
    }
}

int TabBarController::selectedIndex() const
{
    return m_selectedIndex;
}

void TabBarController::setSelectedIndex(int index)
{
    const auto pages = viewControllers();
    if (index < 0 || index >= pages.size() || index == m_selectedIndex) {
        return;
    }
    ViewController *oldSelected = selectedViewController();
    ViewController *newSelected = pages.at(index);
    const bool onScreen = appearanceState() != AppearanceState::Disappeared;
    // The arriving page hears first, as on the phone.
    if (onScreen) {
        newSelected->beginAppearanceTransition(true, false);
        if (oldSelected) {
            oldSelected->beginAppearanceTransition(false, false);
        }
    }
    m_selectedIndex = index;
    showSelected();
    if (m_systemButtons) {
        if (QAbstractButton *button = m_systemButtons->button(index)) {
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

ViewController *TabBarController::selectedViewController() const
{
    const auto pages = viewControllers();
    return (m_selectedIndex >= 0 && m_selectedIndex < pages.size()) ? pages.at(m_selectedIndex) : nullptr;
}

void TabBarController::setSelectedViewController(ViewController *controller)
{
    const auto index = viewControllers().indexOf(controller);
    if (index >= 0) {
        setSelectedIndex(int(index));
    }
}

bool TabBarController::isTabBarHidden() const
{
    return m_tabBarHidden;
}

void TabBarController::setTabBarHidden(bool hidden)
{
    m_tabBarHidden = hidden;
    if (m_systemBar) {
        m_systemBar->setVisible(!hidden);
    }
}

void TabBarController::loadView()
{
    auto *root = new QWidget;
    m_pages = new QWidget(root);
    new QStackedLayout(m_pages);
    m_systemBar = new QWidget(root);
    m_systemBar->setObjectName(QStringLiteral("systemTabBar"));
    m_systemBar->setAttribute(Qt::WA_StyledBackground, true);
    m_systemBar->setStyleSheet(QStringLiteral(
        "#systemTabBar { background: #F9F9F9; border-top: 1px solid #D8D8D8; }"
        "#systemTabBar QToolButton { border: none; color: #8E8E93; font-size: 11px; }"
        "#systemTabBar QToolButton:checked { color: #007AFF; }"));
    auto *barLayout = new QHBoxLayout(m_systemBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    m_systemButtons = new QButtonGroup(m_systemBar);
    m_systemButtons->setExclusive(true);
    connect(m_systemButtons, &QButtonGroup::idClicked, this, &TabBarController::setSelectedIndex);
    m_systemBar->setVisible(!m_tabBarHidden);
    root->installEventFilter(this);
    setView(root);
    showSelected();
    rebuildSystemBar();
    layoutBar();
}

QList<ViewController *> TabBarController::childrenForAppearance() const
{
    ViewController *selected = selectedViewController();
    return selected ? QList<ViewController *>{selected} : QList<ViewController *>{};
}

bool TabBarController::eventFilter(QObject *watched, QEvent *event)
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
    ViewController *selected = selectedViewController();
    if (!m_pages || !selected) {
        return;
    }
    auto *stack = static_cast<QStackedLayout *>(m_pages->layout());
    QWidget *view = selected->view();
    if (stack->indexOf(view) < 0) {
        stack->addWidget(view);
    }
    stack->setCurrentWidget(view);
    view->show();
}

void TabBarController::rebuildSystemBar()
{
    if (!m_systemBar) {
        return;
    }
    for (QAbstractButton *button : m_systemButtons->buttons()) {
        m_systemButtons->removeButton(button);
        delete button;
    }
    const auto pages = viewControllers();
    for (int i = 0; i < pages.size(); ++i) {
        auto *button = new QToolButton(m_systemBar);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_systemButtons->addButton(button, i);
        m_systemBar->layout()->addWidget(button);
        button->setChecked(i == m_selectedIndex);
        connect(pages[i], &ViewController::titleChanged, this, &TabBarController::updateSystemBarTitles);
        if (auto *navigation = qobject_cast<NavigationController *>(pages[i])) {
            connect(navigation, &NavigationController::viewControllersChanged, this,
                    &TabBarController::updateSystemBarTitles);
        }
    }
    updateSystemBarTitles();
}

void TabBarController::updateSystemBarTitles()
{
    if (!m_systemButtons) {
        return;
    }
    const auto pages = viewControllers();
    for (int i = 0; i < pages.size(); ++i) {
        if (QAbstractButton *button = m_systemButtons->button(i)) {
            button->setText(plainButtonText(pageTitle(pages[i])));
        }
        if (auto *navigation = qobject_cast<NavigationController *>(pages[i])) {
            if (!navigation->viewControllers().isEmpty()) {
                connect(navigation->viewControllers().first(), &ViewController::titleChanged, this,
                        &TabBarController::updateSystemBarTitles, Qt::UniqueConnection);
            }
        }
    }
}

void TabBarController::layoutBar()
{
    QWidget *root = viewIfLoaded();
    if (!root) {
        return;
    }
    m_pages->setGeometry(root->rect());
    const int bottomInset = safeAreaInsets().bottom();
    const int height = kTabBarHeight + bottomInset;
    m_systemBar->setGeometry(0, root->height() - height, root->width(), height);
    m_systemBar->raise();
}

} // namespace ui

/*
 * Shows one child controller at a time in a stacked layout, with a strip of exclusive buttons
 * along the bottom edge to pick it. The base class's child list doubles as the list of tabs, and
 * m_selectedIndex points into it, with -1 for an empty list. Both setSelectedIndex, which button
 * clicks also reach, and setViewControllers store the new index, bring the page forward and, while
 * this controller is on screen, wrap the switch in begin and end appearance calls. The widgets
 * come into being in loadView, which then catches up with tabs and selection set earlier.
 */
#include "Platform/ui/TabBarController.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QToolButton>
#include <QWidget>

namespace ui {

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
    // Nulls, this controller itself and repeats are dropped, the first occurrence keeping its
    // place: A, null, B, A becomes A, B.
    QList<ViewController *> controllers;
    for (ViewController *c : requested) {
        if (c && c != this && !controllers.contains(c)) {
            controllers.append(c);
        }
    }
    // The comparison includes order, so a mere reorder still goes on, with nothing added and
    // nothing removed.
    const QList<ViewController *> old = viewControllers();
    if (controllers == old) {
        return;
    }
    QList<ViewController *> added;
    QList<ViewController *> removed;
    for (ViewController *c : controllers) {
        if (!old.contains(c)) {
            added.append(c);
        }
    }
    for (ViewController *c : old) {
        if (!controllers.contains(c)) {
            removed.append(c);
        }
    }

    // Must be read before the child list changes, because the lookup applies m_selectedIndex to
    // the current children.
    ViewController *oldSelected = selectedViewController();
    // The position is kept, not the controller: index 2 stays 2 among four new tabs but falls back
    // to 0 among two. The selected controller can therefore change while the index does not.
    const int newIndex = controllers.isEmpty()
        ? -1
        : ((m_selectedIndex >= 0 && m_selectedIndex < controllers.size()) ? m_selectedIndex : 0);
    ViewController *newSelected = newIndex >= 0 ? controllers.at(newIndex) : nullptr;
    const bool onScreen = appearanceState() != AppearanceState::Disappeared;
    const bool selectionChanges = oldSelected != newSelected;

    // willMove goes out before the child list is touched, and didMove only once the new page is in
    // place.
    for (ViewController *c : added) {
        c->willMove(this);
    }
    for (ViewController *c : removed) {
        c->willMove(nullptr);
    }
    if (selectionChanges && onScreen) {
        if (newSelected) {
            newSelected->beginAppearanceTransition(true, animated);
        }
        if (oldSelected) {
            oldSelected->beginAppearanceTransition(false, animated);
        }
    }
    for (ViewController *c : removed) {
        detachChild(c);
        // viewIfLoaded avoids building a view just to throw it away.
        if (QWidget *view = c->viewIfLoaded(); view && m_pages) {
            m_pages->layout()->removeWidget(view);
            view->hide();
        }
    }
    // Kept controllers pass through here too, with their new positions, since tab indices must
    // match the child list that showSelected and rebuildSystemBar read next.
    for (int i = 0; i < controllers.size(); ++i) {
        attachChild(controllers[i], i);
    }
    const int previousIndex = m_selectedIndex;
    m_selectedIndex = newIndex;
    showSelected();
    rebuildSystemBar();

    if (selectionChanges && onScreen) {
        if (oldSelected) {
            oldSelected->endAppearanceTransition();
        }
        // If this controller is itself still in transition, the arriving page's transition is left
        // open here; the leaving page's is ended either way.
        if (newSelected && appearanceState() == AppearanceState::Appeared) {
            newSelected->endAppearanceTransition();
        }
    }
    for (ViewController *c : added) {
        c->didMove(this);
    }
    for (ViewController *c : removed) {
        c->didMove(nullptr);
        // Removed controllers are destroyed, so callers must not hold on to them. The deferred
        // delete keeps the pointers usable for the rest of this call.
        c->deleteLater();
    }
    // Replacing the page under an unchanged index emits nothing.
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
    // The current index is ignored as well, so clicking the selected tab again starts no
    // transition and emits no signal.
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
    // Brings the button in line when the change came from code. setChecked does not raise
    // idClicked, so this does not loop back.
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
    // A controller that is not a child gives -1 and leaves the selection alone.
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
    // Stored even when the bar does not exist yet; loadView applies it.
    m_tabBarHidden = hidden;
    if (m_systemBar) {
        m_systemBar->setVisible(!hidden);
    }
}

void TabBarController::loadView()
{
    auto *root = new QWidget;
    m_pages = new QWidget(root);
    // The layout installs itself on m_pages, and showSelected casts it back to QStackedLayout, so
    // the two must stay in step.
    new QStackedLayout(m_pages);
    m_systemBar = new QWidget(root);
    m_systemBar->setAutoFillBackground(true);
    QPalette barPalette = m_systemBar->palette();
    barPalette.setColor(QPalette::Window, QColor(0xF9, 0xF9, 0xF9));
    m_systemBar->setPalette(barPalette);
    auto *barLayout = new QHBoxLayout(m_systemBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    m_systemButtons = new QButtonGroup(m_systemBar);
    m_systemButtons->setExclusive(true);
    // Button ids are tab positions, assigned in rebuildSystemBar, so a clicked id serves directly
    // as the index.
    connect(m_systemButtons, &QButtonGroup::idClicked, this, &TabBarController::setSelectedIndex);
    m_systemBar->setVisible(!m_tabBarHidden);
    // The root has no layout of its own; its resize events reach layoutBar through this filter.
    root->installEventFilter(this);
    // Has to come before layoutBar, which finds the root through viewIfLoaded().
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

// A page's view joins the stack the first time the page is selected, not when its tab is added.
// With no selection the stack is left as it is.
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
    // buttons() returns a list of its own, so removing from the group while looping is fine.
    // Deleting a button also takes it out of the bar's layout.
    for (QAbstractButton *button : m_systemButtons->buttons()) {
        m_systemButtons->removeButton(button);
        delete button;
    }
    const auto pages = viewControllers();
    for (int i = 0; i < pages.size(); ++i) {
        auto *button = new QToolButton(m_systemBar);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setText(pages[i]->title());
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // With the button as receiver, the connection ends when the next rebuild deletes it.
        connect(pages[i], &ViewController::titleChanged, button, &QToolButton::setText);
        m_systemButtons->addButton(button, i);
        m_systemBar->layout()->addWidget(button);
        button->setChecked(i == m_selectedIndex);
    }
}

void TabBarController::layoutBar()
{
    QWidget *root = viewIfLoaded();
    if (!root) {
        return;
    }
    // Pages fill the whole root and the bar lies over their lower edge. A bottom inset of 34 makes
    // the bar 34 taller than kTabBarHeight, still ending at the root's bottom.
    m_pages->setGeometry(root->rect());
    const int bottomInset = safeAreaInsets().bottom();
    const int height = kTabBarHeight + bottomInset;
    m_systemBar->setGeometry(0, root->height() - height, root->width(), height);
    m_systemBar->raise();
}

} // namespace ui

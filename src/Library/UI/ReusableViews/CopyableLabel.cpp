/*
 * A left press starts a single-shot timer, and a release stops it. If the timer runs out first,
 * showMenu() opens a menu whose one action calls copy(). The menu is made at its first showing,
 * belongs to the label and is reused afterwards.
 */
#include "Library/UI/ReusableViews/CopyableLabel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

CopyableLabel::CopyableLabel(QWidget* parent)
    : ui::Label(parent)
{
    longPress_ = new QTimer(this);
    longPress_->setSingleShot(true);
    longPress_->setInterval(kLongPressMilliseconds);
    connect(longPress_, &QTimer::timeout, this, &CopyableLabel::showMenu);
}

bool CopyableLabel::canPerformAction(EditAction action) const
{
    return action == EditAction::copy;
}

bool CopyableLabel::isMenuVisible() const
{
    return menu_ && menu_->isVisible();
}

void CopyableLabel::showMenu()
{
    setFocus(Qt::OtherFocusReason);
    if (isMenuVisible())
        return;
    if (!menu_) {
        menu_ = new QMenu(this);
        menu_->addAction(tr("Copy"), this, &CopyableLabel::copy);
    }
    // The size hint is used because a menu that has not been shown yet has no final size to place
    // it by.
    menu_->popup(menuPosition(menu_->sizeHint()));
}

QPoint CopyableLabel::menuPosition(QSize menuSize) const
{
    // Like the phone's edit menu: centred over the text it copies, just above it, and below it
    // where the screen leaves no room above; it never covers the value.
    constexpr int kGap = 4;
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const QPoint bottomLeft = mapToGlobal(QPoint(0, height()));
    // A menu wider than the label gives a negative offset and sticks out evenly on both sides.
    const int x = topLeft.x() + (width() - menuSize.width()) / 2;
    const int above = topLeft.y() - kGap - menuSize.height();
    QScreen* screen = this->screen();
    const int screenTop = screen ? screen->availableGeometry().top() : 0;
    // With the label's top at 20, a menu 30 high and a screen top of 0, above is 20 - 4 - 30 =
    // -14, so the menu opens 4 below the label's bottom edge.
    return QPoint(x, above >= screenTop ? above : bottomLeft.y() + kGap);
}

void CopyableLabel::copy()
{
    QGuiApplication::clipboard()->setText(text());
    if (menu_)
        menu_->hide();
}

void CopyableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        longPress_->start();
    ui::Label::mousePressEvent(event);
}

void CopyableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    longPress_->stop();
    ui::Label::mouseReleaseEvent(event);
}

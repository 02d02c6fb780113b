#include "Library/UI/ReusableViews/CopyableLabel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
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
    menu_->popup(mapToGlobal(rect().center()));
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

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// One page of a pager: the title of its button and its view. The view belongs to whoever made it
// (as a rule the controller of an embedded screen); the pager only borrows it and never deletes it.
struct PagerItemModel {
    QString title;
    QPointer<QWidget> containerView;
};

#pragma once

#include "Platform/Widgets/Layout.h"

#include <QWidget>

// Stacks rows and headers of a scene one below the other in a root view, each as wide as the
// screen (375 points), with an optional gap above.
class ViewStack
{
public:
    explicit ViewStack(QWidget* root)
        : root_(root)
    {
    }

    void add(QWidget* view, qreal height, qreal gapAbove = 0)
    {
        using A = ui::LayoutAttribute;
        view->setParent(root_);
        ui::Layout::equal(view, A::left, root_, A::left);
        ui::Layout::equal(view, A::width, 375);
        ui::Layout::equal(view, A::height, height);
        ui::Layout::equal(view, A::top, root_, A::top, bottom_ + gapAbove);
        bottom_ += gapAbove + height;
    }

    qreal bottom() const { return bottom_; }

private:
    QWidget* root_;
    qreal bottom_ = 0;
};

/*
 * Reads and changes the record behind a handle; a change that counts is written there and a layout
 * pass of the container is scheduled to apply it. A handle without a record answers with defaults.
 */
#include "Platform/Widgets/LayoutConstraint.h"

#include "Platform/Widgets/Layout.h"

namespace ui {

LayoutConstraint::LayoutConstraint(std::shared_ptr<Data> data)
    : data_(std::move(data))
{
}

bool LayoutConstraint::isActive() const
{
    // The view pointer turns null when the widget is deleted.
    return data_ && data_->active && data_->view;
}

qreal LayoutConstraint::constant() const
{
    return data_ ? data_->constant : 0;
}

void LayoutConstraint::setConstant(qreal constant)
{
    if (!isActive() || data_->constant == constant) {
        return;
    }
    data_->constant = constant;
    Layout::setNeedsLayout(data_->container);
}

void LayoutConstraint::remove()
{
    if (!data_ || !data_->active) {
        return;
    }
    // The node keeps the record until its next pass drops it; the mark already makes all copies of
    // the handle inactive.
    data_->active = false;
    Layout::setNeedsLayout(data_->container);
}

QWidget* LayoutConstraint::view() const
{
    return data_ ? data_->view.data() : nullptr;
}

LayoutAttribute LayoutConstraint::attribute() const
{
    return data_ ? data_->attribute : LayoutAttribute::left;
}

LayoutConstraint::Relation LayoutConstraint::relation() const
{
    return data_ ? data_->relation : Relation::equal;
}

QWidget* LayoutConstraint::otherView() const
{
    return data_ ? data_->other.data() : nullptr;
}

LayoutAttribute LayoutConstraint::otherAttribute() const
{
    return data_ ? data_->otherAttribute : LayoutAttribute::left;
}

} // namespace ui

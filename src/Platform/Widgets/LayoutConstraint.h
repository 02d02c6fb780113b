#pragma once

#include "Platform/Widgets/LayoutAttribute.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace ui {

// One rule of the layout helper (see Layout): a view's attribute equals, or is at least, a
// constant or another view's attribute plus a constant. A handle: copies refer to the same rule.
// Changing the constant to another value schedules a layout pass of the view's parent; setting the
// value it already has schedules nothing. A removed rule (or one that could not be made) is
// inactive and ignores changes.
class LayoutConstraint
{
public:
    enum class Relation { equal, atLeast };

    LayoutConstraint() = default;

    bool isActive() const;
    qreal constant() const;
    void setConstant(qreal constant);
    // Takes the rule out of the layout; the next pass places the view without it.
    void remove();

    QWidget* view() const;
    LayoutAttribute attribute() const;
    Relation relation() const;
    // The other view, or null when the rule ties the attribute to a constant alone.
    QWidget* otherView() const;
    LayoutAttribute otherAttribute() const;

private:
    friend class Layout;
    friend class LayoutNode;

    struct Data {
        QPointer<QWidget> view;
        LayoutAttribute attribute = LayoutAttribute::left;
        Relation relation = Relation::equal;
        QPointer<QWidget> other;
        bool hasOther = false;
        LayoutAttribute otherAttribute = LayoutAttribute::left;
        qreal constant = 0;
        bool active = false;
        // The view whose layout pass places `view` (its parent when the rule was made).
        QPointer<QWidget> container;
    };

    explicit LayoutConstraint(std::shared_ptr<Data> data);

    std::shared_ptr<Data> data_;
};

} // namespace ui

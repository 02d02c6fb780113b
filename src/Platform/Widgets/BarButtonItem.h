#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// One item of a navigation bar: a custom widget (a button, a label...) that the bar shows at its
// natural size. The navigation item that holds the bar-button item owns the widget.
class BarButtonItem
{
public:
    explicit BarButtonItem(QWidget* customView = nullptr)
        : customView_(customView)
    {
    }

    QWidget* customView() const { return customView_; }

    friend bool operator==(const BarButtonItem& a, const BarButtonItem& b) { return a.customView_ == b.customView_; }

private:
    QPointer<QWidget> customView_;
};

} // namespace ui

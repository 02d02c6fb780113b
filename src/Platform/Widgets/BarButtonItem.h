#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// One item of a navigation bar: a custom widget (a button, a label...) that the bar shows at its
// natural size. The navigation item that holds the bar-button item owns the widget.
class BarButtonItem
{
public:
    explicit BarButtonItem(QWidget *customView = nullptr) : m_customView(customView) {}

    QWidget *customView() const { return m_customView; }

    friend bool operator==(const BarButtonItem &a, const BarButtonItem &b)
    {
        return a.m_customView == b.m_customView;
    }

private:
    QPointer<QWidget> m_customView;
};

} // namespace ui

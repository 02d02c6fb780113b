#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace ui {

// The navigation controller's back swipe: a press within kEdgeWidth points of the left edge of the
// content, dragged to the right by more than a third of its width and released, pops the top
// controller. The delegate, when set, is asked before a swipe starts; the navigation controller
// sets one that refuses at the root of its stack, and a screen may remove it.
class InteractivePopGesture : public QObject
{
    Q_OBJECT

public:
    static constexpr int kEdgeWidth = 20;
    using Delegate = std::function<bool()>;

    // area: the widget whose left edge starts a swipe; onPop: what a finished swipe does.
    InteractivePopGesture(QWidget *area, std::function<void()> onPop, QObject *parent = nullptr);
    ~InteractivePopGesture() override;

    bool isEnabled() const;
    void setEnabled(bool enabled);

    bool hasDelegate() const;
    void setDelegate(Delegate delegate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_area;
    std::function<void()> m_onPop;
    Delegate m_delegate;
    bool m_enabled = true;
    bool m_tracking = false;
    qreal m_startX = 0;
};

} // namespace ui

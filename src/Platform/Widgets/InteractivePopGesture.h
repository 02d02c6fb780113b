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
    InteractivePopGesture(QWidget* area, std::function<void()> onPop, QObject* parent = nullptr);
    ~InteractivePopGesture() override;

    bool isEnabled() const;
    void setEnabled(bool enabled);

    bool hasDelegate() const;
    void setDelegate(Delegate delegate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> area_;
    std::function<void()> onPop_;
    Delegate delegate_;
    bool enabled_ = true;
    bool tracking_ = false;
    qreal startX_ = 0;
};

} // namespace ui

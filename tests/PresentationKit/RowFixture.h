#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/ActionTimeOutValidator.h"
#include "Platform/Widgets/Layout.h"

#include <QColor>
#include <QDateTime>
#include <QRectF>
#include <QWidget>

#include <memory>

// Helpers for the kit's row tests: rows shown offscreen at a phone's width, frames in the row's
// own coordinates, and a tap-throttle clock the test moves by hand.
namespace rowtest {

constexpr int kRowWidth = 375;

// Shows the view at the phone's width and the given height, its constraints solved.
template<typename View>
void showAt(View& view, int height)
{
    view.resize(kRowWidth, height);
    view.show();
    ui::Layout::layoutIfNeeded(&view);
}

// The view's solved frame in the coordinates of `ancestor`.
inline QRectF frameIn(const QWidget* view, const QWidget* ancestor)
{
    QRectF frame = ui::Layout::frame(view);
    for (const QWidget* parent = view->parentWidget(); parent && parent != ancestor; parent = parent->parentWidget()) {
        frame.translate(ui::Layout::frame(parent).topLeft());
    }
    return frame;
}

inline QColor hex(unsigned rgb)
{
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

// A clock the test moves by hand, in seconds from an arbitrary start.
struct ManualClock {
    std::shared_ptr<QDateTime> now = std::make_shared<QDateTime>(QDateTime::fromSecsSinceEpoch(1'700'000'000));
    ActionTimeOutValidator::Clock clock() const
    {
        return [now = now] { return *now; };
    }
    void set(double secondsFromStart)
    {
        *now = QDateTime::fromSecsSinceEpoch(1'700'000'000).addMSecs(qint64(secondsFromStart * 1000));
    }
};

} // namespace rowtest

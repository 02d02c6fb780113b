/*
 * Compares each press's timestamp and global position with the last stored pair, replacing it when
 * they differ.
 */
#include "Platform/Widgets/PressTracker.h"

#include <QMouseEvent>

namespace ui {

bool PressTracker::isFirstDelivery(const QMouseEvent& press)
{
    const auto key = std::make_pair(press.timestamp(), press.globalPosition());
    if (key == last_) {
        return false;
    }
    last_ = key;
    return true;
}

} // namespace ui

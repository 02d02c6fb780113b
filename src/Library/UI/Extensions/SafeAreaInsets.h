#pragma once

#include <QMargins>

class QWidget;

// The parts of a view that the safe area of its window covers, as a view controller's
// safeAreaInsets() answers for its root view; none while the view is in no phone window.
QMargins safeAreaInsets(const QWidget& view);

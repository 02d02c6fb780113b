#pragma once

#include <QMarginsF>

// The inner margins of the square price tiles of the share and fund lists, by the main screen's
// class: left 6, top 0, right 6, bottom 2 on the 1136-pixel class; left 1, top 2, right 6,
// bottom 3 on every other.
QMarginsF collectionCellMetrics();

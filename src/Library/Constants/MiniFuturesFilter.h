#pragma once

#include <QString>

#include <vector>

// The mini-futures filter's constants; the warrants filter's traded-volume slider uses the same
// steps and labels.
namespace K::MiniFuturesFilter {

// Which list the filter belongs to: the mini-futures of one underlying (the screen offers the
// list of all instead of the underlying search) or the list of all mini-futures.
enum class ModuleType { underlying, miniFutures };

// 0, 100000, 500000 and 1000000, in this order.
const std::vector<double>& tradedVolumeSteps();

// The label of a step ("0", "100k", "500k", "1M"); only the exact step values have one, any
// other value gives the empty text.
QString tradedVolumeTitle(double value);

} // namespace K::MiniFuturesFilter

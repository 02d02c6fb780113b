#pragma once

#include <vector>

// The warrants filter's constants.
namespace K::Filter {

// Which list the filter belongs to: the warrants of one underlying (the screen offers the list of
// all warrants instead of the underlying search) or the general warrants list.
enum class ModuleType { underlying, warrants };

// The minimum traded volumes the traded-volume slider offers: the mini-futures filter's steps.
const std::vector<double>& tradedVolumeSteps();

} // namespace K::Filter

#pragma once

#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

#include <vector>

// The order of the most active warrants: those with a traded volume first, the larger volume
// first; equal volumes, and the warrants without one (after all the others), by lowercased title
// compared by code points. Stable: equal titles keep their order. Any thread.
namespace MostActiveOrder {

void sort(std::vector<WarrantDomainModel>& warrants);

} // namespace MostActiveOrder

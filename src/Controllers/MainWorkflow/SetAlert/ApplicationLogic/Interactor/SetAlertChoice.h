#pragma once

#include "Library/Constants/AlertModuleType.h"

// One switched-on row of the alert editor: its criterion and the value chosen (for the time to
// expiry, the number of days the row shows).
struct SetAlertChoice {
    K::AlertModuleType::Criteria criterion = K::AlertModuleType::Criteria::price;
    double value = 0;
    friend bool operator==(const SetAlertChoice&, const SetAlertChoice&) = default;
};

#include "Clock.h"

long Clock::now() const { return 1'000'000; }

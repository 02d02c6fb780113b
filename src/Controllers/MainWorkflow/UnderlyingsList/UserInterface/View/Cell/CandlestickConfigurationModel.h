#pragma once

// One day's candlestick on the list's percent axis: every value is a percentage of the previous
// close, the change included (already multiplied by 100).
struct CandlestickConfigurationModel {
    double low = 0;
    double high = 0;
    double open = 0;
    double last = 0;
    // The body runs from open to last (true) or from last to open (false); the values are not
    // compared.
    bool increasing = false;
    double priceChangePct = 0;
};

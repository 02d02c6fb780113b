#pragma once

#include <QString>

#include <optional>

// What the price view of a pair row shows: the price pill's text and the change (a fraction,
// 0.0123 for 1.23 %) with the largest absolute change of the list, the scale of the bar.
struct PairsPriceViewModel {
    std::optional<QString> price;
    std::optional<double> priceChange;
    double maxPriceChange = 1.0;

    // The bar's share of the room beside the pill: |change| / largest, at most 1; 0 without a
    // change.
    double ratio() const;
    // A change that is not 0 at four fraction digits shows a bar, a text and a coloured pill.
    bool showsChange() const;
    // The change in percent with its sign: "+1.23%", "-0.50%".
    QString changeText() const;
};

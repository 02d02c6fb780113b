#pragma once

#include "Library/BaseModule/BaseViewInterface.h"
#include "Library/Constants/ProductEnumerations.h"

#include <QString>

// What the warrant details page's presenter writes into its screen.
class WarrantDetailsViewInterface : public BaseViewInterface
{
public:
    // The header band's two lines: the underlying's name above the warrant's title.
    virtual void showTitles(const QString& title, const QString& underlyingName) = 0;
    // Shows the category badge with the category's short title in capitals.
    virtual void showCategory(K::CategoryType category) = 0;
    // Shows the call/put badge.
    virtual void showStrikeType(K::StrikeType strikeType) = 0;
    // The watchlist button's selected state.
    virtual void setWatchlistSelected(bool selected) = 0;
};

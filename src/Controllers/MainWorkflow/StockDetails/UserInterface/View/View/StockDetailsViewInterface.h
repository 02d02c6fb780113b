#pragma once

#include "Library/BaseModule/BaseViewInterface.h"
#include "Library/UI/ReusableViews/View/MetalType.h"

#include <QIcon>
#include <QString>

// What the product detail page's presenter writes into its screen.
class StockDetailsViewInterface : public BaseViewInterface
{
public:
    // The product's title in the strip.
    virtual void setProductTitle(const QString& title) = 0;
    // The watchlist button's selected state.
    virtual void setWatchlistSelected(bool selected) = 0;
    // Makes and shows the metal badge at the strip's right end (precious metals only).
    virtual void showMetalType(MetalType type) = 0;
    // Makes and shows the cryptocurrency bar at the strip's right end: the title and its icon.
    virtual void showDetailsBar(const QString& title, const QIcon& icon) = 0;
};

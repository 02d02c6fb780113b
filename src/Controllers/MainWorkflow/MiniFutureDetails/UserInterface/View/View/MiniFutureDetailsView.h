#pragma once

#include "Controllers/ModuleBase/DetailsPage/BandedDetailsView.h"

#include <QMargins>

class ParametersView;

// The mini-future details page's root view: the band with the product's name above its title and
// the long/short badge (46 x 24) at its right end, the category badge always hidden; below it the
// grid. The labels are made when the record arrives, the badges when the first strike type is
// shown: without them the title spans 16 to W-16 of a band W wide; with them the strike badge
// spans W-62 to W-16, the category badge W-167 to W-78 and the title 16 to W-183.
class MiniFutureDetailsView : public BandedDetailsView
{
    Q_OBJECT

public:
    MiniFutureDetailsView();

    ParametersView* parametersView();

    // Places the band and the grid at the first layout, for the safe-area insets of that moment.
    void makeConstraintsIfNeeded(const QMargins& safeAreaInsets);

private:
    ParametersView* parametersView_ = nullptr;
};

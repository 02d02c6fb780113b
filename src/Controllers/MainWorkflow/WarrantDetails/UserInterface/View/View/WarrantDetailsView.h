#pragma once

#include "Controllers/ModuleBase/DetailsPage/BandedDetailsView.h"

#include <QMargins>

namespace ui {
class TableView;
}

// The warrant details page's root view: the band with the underlying's name above the warrant's
// title, and the category and call/put badges, made with the band's contents at the first layout;
// below it the table. On a band W wide the title spans 16 to W-176, the category badge W-160 to
// W-71 and the strike badge W-55 to W-16, badges shown or not. A title too wide is drawn smaller.
class WarrantDetailsView : public BandedDetailsView
{
    Q_OBJECT

public:
    WarrantDetailsView();

    using BandedDetailsView::categoryTypeView;
    ui::TableView* tableView();

    // Makes the constraints at the first layout, for the safe-area insets of that moment.
    void makeConstraintsIfNeeded(const QMargins& safeAreaInsets);

private:
    ui::TableView* tableView_ = nullptr;
};

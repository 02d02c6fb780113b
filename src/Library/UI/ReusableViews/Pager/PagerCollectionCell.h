#pragma once

#include "Platform/Widgets/CollectionViewCell.h"

// The cell that shows one page: the page's view goes straight into the content view. The cell
// hands the views it shows back (without a parent) before it is reused and when it is
// destroyed, so a borrowed page view never goes down with a cell.
class PagerCollectionCell : public ui::CollectionViewCell
{
    Q_OBJECT

public:
    explicit PagerCollectionCell(QWidget* parent = nullptr);
    ~PagerCollectionCell() override;

    void prepareForReuse() override;

    // Puts the page's view into the content view, its edges on the content view's.
    void addPageView(QWidget* pageView);

private:
    void releasePageViews();
};

/*
 * Lends its content view to one borrowed page view at a time, releasing it on reuse and on
 * destruction.
 */
#include "Library/UI/ReusableViews/Pager/PagerCollectionCell.h"

#include "Platform/Widgets/Layout.h"

PagerCollectionCell::PagerCollectionCell(QWidget* parent)
    : ui::CollectionViewCell(parent)
{
}

PagerCollectionCell::~PagerCollectionCell()
{
    // Must happen here, while the content view still exists: the base destructors delete remaining
    // children, page views included.
    releasePageViews();
}

void PagerCollectionCell::prepareForReuse()
{
    ui::CollectionViewCell::prepareForReuse();
    releasePageViews();
}

void PagerCollectionCell::releasePageViews()
{
    const QList<QWidget*> views = contentView()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* view : views) {
        ui::Layout::removeConstraints(view);
        view->setParent(nullptr);
    }
}

void PagerCollectionCell::addPageView(QWidget* pageView)
{
    if (!pageView) {
        return;
    }
    // Drops constraints left from an earlier cell before pinning anew.
    ui::Layout::removeConstraints(pageView);
    pageView->setParent(contentView());
    ui::Layout::pinEdges(pageView, contentView());
    pageView->setGeometry(contentView()->rect());
    pageView->show();
}

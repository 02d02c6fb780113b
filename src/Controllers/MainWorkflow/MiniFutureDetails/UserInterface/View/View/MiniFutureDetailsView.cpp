/*
 * Hands the banded base its badge width and a grid that is created on first request, so the page's
 * user and the first layout get the same widget, whichever asks first.
 */
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/MiniFutureDetailsView.h"

#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/ParametersView.h"

namespace {

constexpr qreal kStrikeWidth = 46;

} // namespace

MiniFutureDetailsView::MiniFutureDetailsView()
    : BandedDetailsView(kStrikeWidth, false)
{
}

ParametersView* MiniFutureDetailsView::parametersView()
{
    if (!parametersView_) {
        parametersView_ = new ParametersView(this);
        parametersView_->show();
    }
    return parametersView_;
}

void MiniFutureDetailsView::makeConstraintsIfNeeded(const QMargins& safeAreaInsets)
{
    placeIfNeeded(parametersView(), safeAreaInsets);
}

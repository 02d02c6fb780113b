/*
 * Starts a header view as a plain QWidget without a reuse identifier.
 */
#include "Platform/Widgets/CollectionReusableView.h"

namespace ui {

CollectionReusableView::CollectionReusableView(QWidget* parent)
    : QWidget(parent)
{
}

} // namespace ui

#pragma once

#include "Library/UI/ReusableViews/View/PlainTableTabView.h"

// The most-traded warrants' root view.
class MostActiveView : public PlainTableTabView
{
public:
    using PlainTableTabView::PlainTableTabView;
};

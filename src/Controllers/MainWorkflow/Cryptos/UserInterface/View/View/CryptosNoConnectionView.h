#pragma once

#include "Library/UI/ReusableViews/NoConnectionView.h"

class CryptosListViewModel;

// The list's no-connection view, bound to the view model's flag: hidden while the flag says so,
// shown otherwise, from creation on.
class CryptosNoConnectionView : public NoConnectionView
{
    Q_OBJECT

public:
    CryptosNoConnectionView(CryptosListViewModel* viewModel, QWidget* parent = nullptr);
};

/*
 * Declares the data behind the logout row and the link that carries its tap.
 */
#pragma once

#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/LogoutCell/LogoutCellViewModelDelegate.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

#include <memory>

// A logout row: the button's title.
class LogoutCellViewModel : public ui::BaseViewModel<QString>
{
public:
    using BaseViewModel::BaseViewModel;

    // Weak: the row does not keep its listener alive.
    std::weak_ptr<LogoutCellViewModelDelegate> delegate;
};

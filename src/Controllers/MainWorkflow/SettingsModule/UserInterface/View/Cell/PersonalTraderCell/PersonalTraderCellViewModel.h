#pragma once

#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/PersonalTraderCell/PersonalTraderCellViewModelDelegate.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

#include <memory>

// The personal trader's phone row: the number shown (the empty text for none).
class PersonalTraderCellViewModel : public ui::BaseViewModel<QString>
{
public:
    using BaseViewModel::BaseViewModel;

    std::weak_ptr<PersonalTraderCellViewModelDelegate> delegate;

    // Keeps the number as the row's item and hands it to the delegate.
    void save(const QString& phone);
};

#pragma once

#include "Platform/Widgets/ViewController.h"

#include <memory>

class CryptosListViewModel;

// Carries the list's root view (CryptosListView over the view model) into the navigation.
class CryptosListController : public ui::ViewController
{
    Q_OBJECT

public:
    explicit CryptosListController(std::shared_ptr<CryptosListViewModel> viewModel, QObject* parent = nullptr);
    ~CryptosListController() override;

    const std::shared_ptr<CryptosListViewModel>& viewModel() const { return viewModel_; }

protected:
    void loadView() override;

private:
    std::shared_ptr<CryptosListViewModel> viewModel_;
};

/*
 * Connects the list's view model with the navigation: the controller keeps the model from
 * construction on and builds the root view over that same model when loadView() is called.
 */
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/View/CryptosListController.h"

#include "Controllers/MainWorkflow/Cryptos/ApplicationLogic/CryptosListViewModel.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/View/CryptosListView.h"

CryptosListController::CryptosListController(std::shared_ptr<CryptosListViewModel> viewModel, QObject* parent)
    : ui::ViewController(parent)
    , viewModel_(std::move(viewModel))
{
}

CryptosListController::~CryptosListController() = default;

void CryptosListController::loadView()
{
    setView(new CryptosListView(viewModel_));
}

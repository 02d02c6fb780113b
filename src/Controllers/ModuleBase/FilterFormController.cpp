/*
 * Creates the table manager over the form's table, owning the manager but not the table.
 */
#include "Controllers/ModuleBase/FilterFormController.h"

#include "Platform/Widgets/TableView.h"

FilterFormController::FilterFormController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

FilterFormController::~FilterFormController() = default;

#pragma once

#include "Controllers/ModuleBase/ModuleVC.h"

#include <QString>

#include <memory>
#include <utility>

// The view controller of a screen whose root view (View) holds one table, driven by a table
// controller (Controller) made over it: its presenter (`eventHandler`) hears viewDidSetup when the
// view loads, and the screen takes its title then. The filter forms and the filtered lists build
// on it; a subclass declares Q_OBJECT itself.
template<typename ViewInterface, typename ModuleInterface, typename View, typename Controller>
class TableModuleVC : public ModuleVC<ViewInterface>
{
public:
    TableModuleVC(std::unique_ptr<VyxErrorsHandler> errorHandler, QString title)
        : ModuleVC<ViewInterface>(std::move(errorHandler))
        , title_(std::move(title))
        , contentView_(new View())
        , controller_(std::make_unique<Controller>(contentView_->tableView()))
    {
    }

    ~TableModuleVC() override
    {
        // The table goes with the view; its manager goes first.
        controller_.reset();
        if (!this->wasViewLoaded()) {
            delete contentView_;
        }
    }

    std::shared_ptr<ModuleInterface> eventHandler;

    View* contentView() const { return contentView_; }
    Controller* controller() const { return controller_.get(); }

protected:
    void loadView() override { this->setView(contentView_); }

    void viewDidLoad() override
    {
        BaseVC::viewDidLoad();
        if (eventHandler) {
            eventHandler->viewDidSetup();
        }
        this->setTitle(title_);
    }

private:
    QString title_;
    View* contentView_;
    std::unique_ptr<Controller> controller_;
};

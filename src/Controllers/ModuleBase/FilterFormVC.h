#pragma once

#include "Controllers/ModuleBase/ModuleVC.h"
#include "Library/BaseModule/FilterBarButtons.h"

#include <QPointer>
#include <QString>

#include <memory>

// The view controller of both filter screens, titled "Filter", the root of a navigation controller
// presented full screen: its form view and the table controller over the view's table, a close
// button that sends `backSelected` and a check-mark button that sends `showResults` to the event
// handler (the presenter, which the controller holds). The view loads the rows with
// `viewDidSetup`. A subclass declares Q_OBJECT itself.
template<typename ViewInterface, typename ModuleInterface, typename View, typename Controller>
class FilterFormVC : public ModuleVC<ViewInterface>
{
public:
    FilterFormVC(std::unique_ptr<VyxErrorsHandler> errorHandler, QString title)
        : ModuleVC<ViewInterface>(std::move(errorHandler))
        , title_(std::move(title))
        , contentView_(new View())
        , controller_(std::make_unique<Controller>(contentView_->tableView()))
    {
    }

    ~FilterFormVC() override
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
    ProgressButton* closeButton() const { return buttons_.close; }
    ProgressButton* checkmarkButton() const { return buttons_.checkmark; }

protected:
    void loadView() override { this->setView(contentView_); }

    void viewDidLoad() override
    {
        BaseVC::viewDidLoad();
        if (eventHandler) {
            eventHandler->viewDidSetup();
        }
        this->setTitle(title_);
        buttons_ = appendFilterBarButtons(this);
    }

    void viewWillLayoutSubviews() override
    {
        BaseVC::viewWillLayoutSubviews();
        contentView_->makeConstraintsIfNeeded(this->safeAreaInsets().bottom());
    }

private:
    QString title_;
    View* contentView_;
    std::unique_ptr<Controller> controller_;
    FilterBarButtons buttons_;
};

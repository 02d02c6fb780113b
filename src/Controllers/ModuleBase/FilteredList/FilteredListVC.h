#pragma once

#include "Controllers/ModuleBase/TableModuleVC.h"
#include "Library/BaseModule/TraderCallButton.h"
#include "Library/UI/Extensions/EmptyViewDelegate.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/TableView.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

// The view controller a filtered list of products shares (warrants, mini-futures), the delegate
// of its table controller: titled with `title`, with a back button titled after the page below and
// the phone button on the right of the navigation bar. The first load starts when the view loads;
// the list does not reload on appearing again. It gives its table the empty list's text. The
// subclass hands the tapped row's record to the presenter and declares Q_OBJECT itself.
template<typename ViewInterface, typename ModuleInterface, typename View, typename Controller,
         typename ControllerDelegate>
class FilteredListVC : public TableModuleVC<ViewInterface, ModuleInterface, View, Controller>,
                       public EmptyViewDelegate,
                       public ControllerDelegate
{
    using Base = TableModuleVC<ViewInterface, ModuleInterface, View, Controller>;

public:
    FilteredListVC(std::unique_ptr<VyxErrorsHandler> errorHandler, QString title, QString emptyText)
        : Base(std::move(errorHandler), std::move(title))
        , emptyText_(std::move(emptyText))
        // An owner of its own that dies with this controller; the pointer is this controller.
        , emptyViewDelegate_(std::make_shared<char>(), static_cast<EmptyViewDelegate*>(this))
    {
        this->controller()->setDelegate(this, this);
        setEmptyDelegate(*this->contentView()->tableView(), emptyViewDelegate_);
    }

    ProgressButton* phoneButton() const { return phoneButton_; }

    // The view interface
    void reloadData() override
    {
        // The storage has already placed the rows and the header; the table only has to stand in
        // front of the no-connection view once data is there.
        this->contentView()->tableView()->raise();
    }
    void setEmptyViewHidden(bool hidden) override { ::setEmptyViewHidden(*this->contentView()->tableView(), hidden); }

    // EmptyViewDelegate
    std::optional<QString> emptyViewText() const override { return emptyText_; }

    // The table controller's delegate
    void loadNextPage() override
    {
        if (this->eventHandler) {
            this->eventHandler->loadNextPage();
        }
    }

protected:
    void viewDidLoad() override
    {
        Base::viewDidLoad();
        this->addBackButtonToPreviousPage([weakSelf = QPointer<FilteredListVC>(this)] {
            if (weakSelf && weakSelf->eventHandler) {
                weakSelf->eventHandler->backSelected();
            }
        });
        phoneButton_ = appendTraderCallButton(this);
    }

    void viewWillLayoutSubviews() override
    {
        BaseVC::viewWillLayoutSubviews();
        this->contentView()->makeConstraintsIfNeeded(int(this->safeAreaInsets().bottom()));
    }

private:
    QString emptyText_;
    // This controller as the table's empty-state delegate, which the table holds weakly: it
    // expires with this controller.
    std::shared_ptr<EmptyViewDelegate> emptyViewDelegate_;
    QPointer<ProgressButton> phoneButton_;
};

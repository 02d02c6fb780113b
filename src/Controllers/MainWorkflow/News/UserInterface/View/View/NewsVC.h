#pragma once

#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsControllerDelegate.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"
#include "Library/UI/Extensions/EmptyViewDelegate.h"
#include "Library/UI/ReusableViews/ProgressButton.h"

#include <QPointer>

#include <memory>

class NewsController;
class NewsModuleInterface;
class NewsView;

// The news list, titled "News – Overview", with the phone button on the right of the navigation
// bar. Every appearance loads the first page again. It gives its table the empty list's text and
// asks the presenter's deletion question.
class NewsVC : public ModuleVC<NewsViewInterface>, public EmptyViewDelegate, public NewsControllerDelegate
{
    Q_OBJECT

public:
    explicit NewsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~NewsVC() override;

    std::shared_ptr<NewsModuleInterface> eventHandler;

    NewsView* contentView() const { return contentView_; }
    NewsController* controller() const { return controller_.get(); }
    ProgressButton* phoneButton() const { return phoneButton_; }

    // NewsViewInterface
    void showDeleteConfirmation(std::function<void()> onDelete) override;
    void bringListToFront() override;
    void setEmptyViewHidden(bool hidden) override;

    // EmptyViewDelegate
    std::optional<QString> emptyViewText() const override;

    // NewsControllerDelegate
    void didSelectNews(const QString& id) override;
    void willDisplayLastRow() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    NewsView* contentView_;
    std::unique_ptr<NewsController> controller_;
    // This controller as the table's empty-state delegate, which the table holds weakly: it
    // expires with this controller.
    std::shared_ptr<EmptyViewDelegate> emptyViewDelegate_;
    QPointer<ProgressButton> phoneButton_;
};

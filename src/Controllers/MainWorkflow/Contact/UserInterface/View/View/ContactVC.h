#pragma once

#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <QPointer>

#include <memory>

class BackButton;
class ContactController;
class ContactModuleInterface;
class ContactView;

// The contact page, pushed on the More tab's stack, titled "Contact", with a back button named
// after the page below it. Its presenter sees it as a ContactViewInterface.
class ContactVC : public ModuleVC<ContactViewInterface>
{
    Q_OBJECT

public:
    explicit ContactVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~ContactVC() override;

    std::shared_ptr<ContactModuleInterface> eventHandler;

    ContactView* contentView() const { return contentView_; }
    ContactController* controller() const { return controller_.get(); }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void didMove(ui::ViewController* parent) override;

private:
    void updateBackButtonTitle();

    ContactView* contentView_;
    QPointer<BackButton> backButton_;
    std::unique_ptr<ContactController> controller_;
};

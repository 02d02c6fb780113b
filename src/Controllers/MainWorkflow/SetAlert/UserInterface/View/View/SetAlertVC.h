#pragma once

#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <QPointer>

#include <functional>
#include <memory>

class ProgressButton;
class SetAlertController;
class SetAlertModuleInterface;
class SetAlertView;

// The alert editor, the root of a navigation controller presented full screen: an untitled back
// button that closes it and a checkmark button that saves as the save row does (the save step ends
// the editing, so a press on either leaves it going until then). Its presenter sees it as a
// SetAlertViewInterface.
class SetAlertVC : public ModuleVC<SetAlertViewInterface>
{
    Q_OBJECT

public:
    explicit SetAlertVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~SetAlertVC() override;

    std::shared_ptr<SetAlertModuleInterface> eventHandler;

    // The save step the checkmark runs (the assembly gives the save row's).
    void setSaveAction(std::function<void()> action) { saveAction_ = std::move(action); }

    SetAlertView* contentView() const { return contentView_; }
    SetAlertController* controller() const { return controller_.get(); }
    ProgressButton* checkmarkButton() const;

    // SetAlertViewInterface
    void showTitle(const K::AlertModuleType& alertType) override;
    void showEmptySelectionAlert(const K::AlertModuleType& alertType, std::function<void()> onConfirm) override;
    void endEditing() override;

    // The question asked before the alerts of a product of this kind are deleted.
    static QString emptySelectionText(const K::AlertModuleType& alertType);

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    void checkmarkSelected();

    SetAlertView* contentView_;
    std::unique_ptr<SetAlertController> controller_;
    QPointer<ProgressButton> checkmarkButton_;
    std::function<void()> saveAction_;
};

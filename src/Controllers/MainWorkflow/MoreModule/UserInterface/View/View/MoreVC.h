#pragma once

#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"
#include "Platform/Widgets/TapGestureRecognizer.h"

#include <QPointer>
#include <QString>

#include <memory>

class MoreController;
class MoreModuleInterface;
class MoreView;

// The More menu, root of the fifth tab: six rows, each opening its screen. Five taps with two
// fingers (five right clicks) on the tab's navigation bar ask for the log screen's access code,
// also while a page pushed from the menu is shown.
class MoreVC : public ModuleVC<MoreViewInterface>
{
    Q_OBJECT

public:
    // The bundle configuration entry that holds the log screen's access code.
    static constexpr const char* kLogsAccessCodeKey = "logsAccessCode";

    explicit MoreVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~MoreVC() override;

    std::shared_ptr<MoreModuleInterface> eventHandler;

    MoreView* contentView() const { return contentView_; }
    MoreController* controller() const { return controller_.get(); }
    // The recognizer on the navigation bar, or null when the menu had no navigation controller
    // when its view loaded.
    ui::TapGestureRecognizer* logsGesture() const { return logsGesture_; }

    // Asks for the access code on top of everything, unless an alert is already on top.
    void showLogsPrompt();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void addLogsGesture();
    // The prompt closed with the text the field had: OK with the exact code opens the log screen.
    void checkLogsCode(bool confirmed, const QString& text);

    // Owned until loadView() makes it the root view.
    std::unique_ptr<MoreView> ownedContentView_;
    MoreView* contentView_;
    std::unique_ptr<MoreController> controller_;
    QPointer<ui::TapGestureRecognizer> logsGesture_;
};

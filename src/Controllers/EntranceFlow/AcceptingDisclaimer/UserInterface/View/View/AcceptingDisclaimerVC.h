#pragma once

#include "Controllers/EntranceFlow/AcceptingDisclaimer/UserInterface/View/View/AcceptingDisclaimerViewDelegate.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/UserInterface/View/View/AcceptingDisclaimerViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class AcceptingDisclaimerModuleInterface;
class AcceptingDisclaimerView;

// The first-run terms screen: the document and the button that accepts it. No way back.
class AcceptingDisclaimerVC : public ModuleVC<AcceptingDisclaimerViewInterface>, public AcceptingDisclaimerViewDelegate
{
    Q_OBJECT

public:
    explicit AcceptingDisclaimerVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~AcceptingDisclaimerVC() override;

    std::shared_ptr<AcceptingDisclaimerModuleInterface> eventHandler;

    AcceptingDisclaimerView* contentView() const { return contentView_; }

    void show(const std::optional<QUrl>& url) override;

    void didTapAccept() override;
    void didTapLink(const QString& urlString) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // Owned until loadView() makes it the root view.
    std::unique_ptr<AcceptingDisclaimerView> ownedContentView_;
    AcceptingDisclaimerView* contentView_;
};

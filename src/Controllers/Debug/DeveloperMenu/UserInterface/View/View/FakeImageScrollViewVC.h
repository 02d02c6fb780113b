#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/ActionTimeOutValidator.h"
#include "Platform/Widgets/TapGestureRecognizer.h"
#include "Platform/Widgets/ViewController.h"

#include <QPointer>

#include <memory>

// The image test screen: an empty white page, meant to be shown full screen, that closes on a
// tap. The first tap closes it at once; a later one only when the validator's time test passes
// (more than 1.0 s since the last accepted tap). The application opens it nowhere.
class FakeImageScrollViewVC : public ui::ViewController
{
    Q_OBJECT

public:
    // The validator's clock defaults to the system's (tests pass their own).
    explicit FakeImageScrollViewVC(ActionTimeOutValidator::Clock clock = {}, QObject* parent = nullptr);
    ~FakeImageScrollViewVC() override;

    ActionTimeOutValidator& atv() { return *atv_; }
    // Made on first use, installed on the view.
    ui::TapGestureRecognizer* tap();
    // The page asks for the status bar to be hidden while it shows.
    bool prefersStatusBarHidden() const { return true; }

    // Closes the page through the validator.
    void dismisss();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<ActionTimeOutValidator> atv_;
    QPointer<ui::TapGestureRecognizer> tap_;
};

/*
 * Shows an empty white page whose one tap recognizer leads to dismisss(), where the validator
 * decides whether the page closes.
 */
#include "Controllers/Debug/DeveloperMenu/UserInterface/View/View/FakeImageScrollViewVC.h"

#include "Platform/Widgets/TapGestureRecognizer.h"
#include "Platform/Widgets/ViewLook.h"

#include <QWidget>

FakeImageScrollViewVC::FakeImageScrollViewVC(ActionTimeOutValidator::Clock clock, QObject* parent)
    : ui::ViewController(parent)
    , atv_(std::make_unique<ActionTimeOutValidator>(std::move(clock)))
{
}

FakeImageScrollViewVC::~FakeImageScrollViewVC() = default;

void FakeImageScrollViewVC::loadView()
{
    auto* root = new QWidget();
    ui::ViewLook::of(root)->setBackgroundColor(Qt::white);
    setView(root);
}

void FakeImageScrollViewVC::viewDidLoad()
{
    // Called for its effect: it installs the recognizer, and the result is not needed.
    tap();
}

ui::TapGestureRecognizer* FakeImageScrollViewVC::tap()
{
    // The guarded pointer turns null if the recognizer is destroyed, and the next call then makes
    // and connects a new one.
    if (!tap_) {
        tap_ = new ui::TapGestureRecognizer(view());
        connect(tap_, &ui::TapGestureRecognizer::recognized, this, &FakeImageScrollViewVC::dismisss);
    }
    return tap_;
}

void FakeImageScrollViewVC::dismisss()
{
    QPointer<FakeImageScrollViewVC> weakSelf(this);
    atv_->validate(
        [weakSelf] {
            if (weakSelf) {
                weakSelf->dismiss(true);
            }
        },
        {}, 1.0);
}

#pragma once

#include "Library/UI/ReusableViews/Headers/SettingsHeaderViewModel.h"

#include <QWidget>

#include <memory>

class ProgressButton;
class HairlineView;

namespace ui {
class Label;
}

// The drawn content of a settings section header on white: the name at the bottom left (it wraps
// and grows upwards), an optional text button at the right and a grey line under both. The
// container keeps the view model it was last given, so a tap reaches the delegate of the section
// shown now.
class SettingsHeaderContainerView : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsHeaderContainerView(QWidget* parent = nullptr);

    // Shows the item. A header configured without a button title hides a button it already has.
    void configure(const std::shared_ptr<SettingsHeaderViewModel>& model);

    const std::shared_ptr<SettingsHeaderViewModel>& viewModel() const { return viewModel_; }
    ui::Label* nameLabel();
    // Made at the first configuration with a button title; null before.
    ProgressButton* existingActionButton() const { return actionButton_; }
    QWidget* bottomSeparator() const { return bottomSeparator_; }

private:
    ProgressButton* actionButton();
    void actionTapped();

    std::shared_ptr<SettingsHeaderViewModel> viewModel_;
    ui::Label* nameLabel_ = nullptr;
    ProgressButton* actionButton_ = nullptr;
    QWidget* bottomSeparator_ = nullptr;
};

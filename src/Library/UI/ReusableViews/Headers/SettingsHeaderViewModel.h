#pragma once

#include "Library/UI/ReusableViews/Headers/SettingsHeaderViewModelDelegate.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

#include <memory>
#include <optional>

// A settings section header: its name and its optional button. The screen sets the delegate
// when the header has a button; it is held weakly.
class SettingsHeaderViewModel : public ui::BaseViewModelInterface
{
public:
    struct Item {
        std::optional<QString> name;
        // No title: the header shows no button.
        std::optional<QString> buttonTitle;
    };

    explicit SettingsHeaderViewModel(Item value)
        : item(std::move(value))
    {
    }

    std::weak_ptr<SettingsHeaderViewModelDelegate> delegate;
    Item item;
};

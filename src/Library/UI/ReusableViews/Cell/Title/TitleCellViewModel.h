#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

// A row of text with a hairline under it, in a colour and font the screen may change after
// creation (dark blue, brand light 16 by default).
class TitleCellViewModel : public ui::BaseViewModel<QString>
{
public:
    explicit TitleCellViewModel(QString text);

    // The settings screen's note that push notifications are switched off in the device settings.
    static std::shared_ptr<TitleCellViewModel> pushNotificationsDisabled();

    QColor textColor;
    QFont font;
};

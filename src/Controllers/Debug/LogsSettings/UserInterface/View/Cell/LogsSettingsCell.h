#pragma once

#include "Controllers/Debug/DeveloperMenu/UserInterface/View/Cell/DebugCell.h"

#include <memory>

class LogsSettingsCellViewModel;

// A row of the log settings: the category's title on the developer menu's text row, with a
// checkmark at the right end while the category is switched on.
class LogsSettingsCell : public DebugCell
{
    Q_OBJECT

public:
    explicit LogsSettingsCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<LogsSettingsCellViewModel>& model);
};

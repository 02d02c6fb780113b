#pragma once

#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/Interactor/SetAlertChoice.h"

#include <vector>

// What the alert editor's rows tell the presenter: end the editing of a field (its row then shows
// the value it keeps), save the chosen rows, in row order.
class SetAlertDataSourceDelegate
{
public:
    virtual ~SetAlertDataSourceDelegate() = default;
    virtual void endEditing() = 0;
    virtual void saveAlerts(const std::vector<SetAlertChoice>& selection) = 0;
};

#pragma once

#include "Library/BaseModule/BaseVC.h"

#include <QString>

#include <functional>

class ProgressButton;

namespace ui {
class Label;
}

// Stands for a module that is not built yet: shows the module's name.
class PlaceholderVC : public BaseVC
{
    Q_OBJECT

public:
    PlaceholderVC(QString moduleName, std::unique_ptr<VyxErrorsHandler> errorHandler);

    QString moduleName() const { return moduleName_; }
    ui::Label* nameLabel() const { return nameLabel_; }

    // Adds a button below the name that runs the action (loads the view).
    ProgressButton* addAction(const QString& title, std::function<void()> action);

protected:
    void loadView() override;

private:
    QString moduleName_;
    ui::Label* nameLabel_ = nullptr;
    QWidget* contentArea_ = nullptr;
};

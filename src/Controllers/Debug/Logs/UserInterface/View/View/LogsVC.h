#pragma once

#include "Library/BaseModule/BaseVC.h"

namespace ui {
class Label;
}

// The log screen, titled "Logs"; until its table of log actions exists, it shows its title. Its
// opener shows it as the root of a navigation controller of its own, presented full screen.
class LogsVC : public BaseVC
{
    Q_OBJECT

public:
    explicit LogsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);

    ui::Label* nameLabel() const { return nameLabel_; }

protected:
    void loadView() override;

private:
    ui::Label* nameLabel_ = nullptr;
};

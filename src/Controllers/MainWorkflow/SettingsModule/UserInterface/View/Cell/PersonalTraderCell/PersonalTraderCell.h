#pragma once

#include "Library/Extensions/TextFieldConfig.h"
#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class PersonalTraderCellViewModel;
class ProgressButton;

namespace ui {
class TextField;
}

// The personal trader's phone row: a bordered phone field and a dark blue "SAVE" button. The
// field keeps at most 20 characters and refuses ";" and ",".
class PersonalTraderCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = 20;

    explicit PersonalTraderCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<PersonalTraderCellViewModel>& model);

    ui::TextField* phoneTextField();
    ProgressButton* saveButton();

    // The field's change filter: an edit whose range is not inside the current text is refused,
    // then a ";" or "," replacement; a deletion is allowed while the text without its last
    // character is at most 20 characters long, any other edit while the current text is.
    static bool shouldChangeCharacters(const QString& currentText, TextFieldConfig::Range range,
                                       const QString& replacement);

    // Hands the field's text to the view model.
    void saveTapped();

private:
    std::weak_ptr<PersonalTraderCellViewModel> viewModel_;
    ui::TextField* phoneTextField_ = nullptr;
    ProgressButton* saveButton_ = nullptr;
};

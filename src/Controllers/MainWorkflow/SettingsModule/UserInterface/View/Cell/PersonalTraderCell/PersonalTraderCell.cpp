/*
 * Lets the user edit a phone number and save it. The field is filled from the view model by
 * update, a static filter is given to it to judge edits, and a tap on the button hands its text
 * back to the model. Edits stay in the field until that tap. Both controls are built on first use,
 * so the constructor's constraints create them.
 */
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/PersonalTraderCell/PersonalTraderCell.h"

#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/PersonalTraderCell/PersonalTraderCellViewModel.h"
#include "L10n.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/Extensions/TextFieldConfiguration.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/TextField.h"

#include <QPointer>

using ui::Layout;
using ui::LayoutAttribute;

namespace {

constexpr int kSideInset = 26;
constexpr int kTopInset = 10;
constexpr int kControlHeight = 45;
constexpr int kButtonWidth = 90;
constexpr int kSpacing = 10;

} // namespace

PersonalTraderCell::PersonalTraderCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    QWidget* content = contentView();
    Layout::equal(saveButton(), LayoutAttribute::right, content, LayoutAttribute::right, -kSideInset);
    Layout::equal(saveButton(), LayoutAttribute::top, content, LayoutAttribute::top, kTopInset);
    Layout::equal(saveButton(), LayoutAttribute::height, kControlHeight);
    Layout::equal(saveButton(), LayoutAttribute::width, kButtonWidth);
    Layout::equal(phoneTextField(), LayoutAttribute::left, content, LayoutAttribute::left, kSideInset);
    Layout::equal(phoneTextField(), LayoutAttribute::top, content, LayoutAttribute::top, kTopInset);
    Layout::equal(phoneTextField(), LayoutAttribute::height, kControlHeight);
    // The field takes the width left over: in a content view 375 wide the button runs from 259 to
    // 349 and the field from 26 to 249.
    Layout::equal(phoneTextField(), LayoutAttribute::right, saveButton(), LayoutAttribute::left, -kSpacing);
}

ui::TextField* PersonalTraderCell::phoneTextField()
{
    if (!phoneTextField_) {
        phoneTextField_ = new ui::TextField(contentView());
        phoneTextField_->setTextColor(colorFromHex(QStringLiteral("4c4c4c")));
        phoneTextField_->setFont(brandFont(16, BrandFontWeight::light));
        phoneTextField_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        phoneTextField_->setBorder(1, colorFromHex(QStringLiteral("e5e5e5")));
        phoneTextField_->setCornerRadius(5);
        // An empty view 12 wide on the left, which sets the text in from the border.
        auto* padding = new QWidget();
        padding->setFixedSize(12, kControlHeight);
        phoneTextField_->setLeftView(padding);
        // The filter is static, so it needs no pointer to the cell.
        configure(*phoneTextField_,
                  TextFieldConfig(L10n::settingsPersonalTraderPlaceholder(), TextFieldConfig::KeyboardType::phonePad,
                                  kMaxLength, &PersonalTraderCell::shouldChangeCharacters));
    }
    return phoneTextField_;
}

ProgressButton* PersonalTraderCell::saveButton()
{
    if (!saveButton_) {
        saveButton_ = new ProgressButton(contentView());
        saveButton_->setCornerRadius(5);
        saveButton_->setBackgroundColor(colorFromHex(QStringLiteral("141e55")));
        saveButton_->setTitle(L10n::settingsPersonalTraderSaveButtonTitle().toUpper());
        saveButton_->setTitleColor(Qt::white);
        saveButton_->setFont(brandFont(16, BrandFontWeight::regular));
        saveButton_->setActionBlock([weakSelf = QPointer<PersonalTraderCell>(this)] {
            if (weakSelf) {
                weakSelf->saveTapped();
            }
        });
    }
    return saveButton_;
}

void PersonalTraderCell::update(const std::shared_ptr<PersonalTraderCellViewModel>& model)
{
    viewModel_ = model;
    // Replaces what was typed, saved or not; no model empties the field.
    phoneTextField()->setText(model ? model->item : QString());
}

bool PersonalTraderCell::shouldChangeCharacters(const QString& currentText, TextFieldConfig::Range range,
                                                const QString& replacement)
{
    // An empty range at the end is valid: with 4 characters, location 4 and length 0 pass, while
    // location 3 and length 2 give 5 and are refused.
    if (range.location < 0 || range.length < 0 || range.location + range.length > currentText.size()) {
        return false;
    }
    // Tested before the length, so these two are refused in a text of any length.
    if (replacement == QLatin1String(";") || replacement == QLatin1String(",")) {
        return false;
    }
    // An empty replacement is a deletion and is measured as one character shorter: at 21
    // characters it passes, as 21 - 1 = 20, while an insertion does not.
    if (replacement.isEmpty()) {
        return currentText.size() - 1 <= kMaxLength;
    }
    return currentText.size() <= kMaxLength;
}

void PersonalTraderCell::saveTapped()
{
    // The model is held weakly; once it is gone, the tap does nothing.
    if (auto model = viewModel_.lock()) {
        model->save(phoneTextField()->text());
    }
}

#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/FilterCardCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCellViewModel.h"
#include "Platform/Widgets/TextFieldDelegate.h"

#include <memory>

namespace ui {
class DropDownList;
class TextField;
} // namespace ui

// The underlying search row of both filter screens: on the card titled "Equity", a text field
// with a search image, under which a drop-down list offers the underlyings whose titles contain
// what the field would hold after each edit (case and accents ignored). An edit whose text
// matches nothing shows "No results" and is refused unless it deletes. Every end of editing (the
// return key, a chosen entry, a press elsewhere) commits the field's text to the view model, also
// unchanged, and the field then shows the chosen underlying's title or nothing.
class UnderlyingSearchCell : public FilterCardCell, public ui::TextFieldDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 137;

    explicit UnderlyingSearchCell(QWidget* parent = nullptr);
    ~UnderlyingSearchCell() override;

    void update(const std::shared_ptr<UnderlyingSearchCellViewModel>& viewModel);

    ui::TextField* textField() const { return textField_; }
    ui::DropDownList* suggestionsList() const { return suggestionsList_; }

    // ui::TextFieldDelegate
    void didBeginEditing(ui::TextField& field) override;
    bool shouldChangeCharacters(ui::TextField& field, const ui::TextRange& range, const QString& replacement) override;
    void didEndEditing(ui::TextField& field) override;
    bool shouldReturn(ui::TextField& field) override;

private:
    void showSuggestions(const QStringList& titles);
    void showCurrentTitle();

    std::weak_ptr<UnderlyingSearchCellViewModel> viewModel_;
    ui::TextField* textField_ = nullptr;
    ui::DropDownList* suggestionsList_ = nullptr;
};

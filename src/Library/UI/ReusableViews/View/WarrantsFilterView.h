#pragma once

#include "Platform/Core/AttributedString.h"

#include <QWidget>

#include <functional>
#include <optional>

class ProgressButton;
class WarrantsFilterButton;

// The filter bar of the warrant and mini-future list headers. Without a filter text it shows one
// button across its whole width, titled "FILTER PRODUCTS"; with one, the text on a plain button
// (cut short at the tail) that runs filtersAction, and at the right a 168-point reset button
// titled "SHOW ALL WARRANTS", 10 points after the text. The buttons are made on first use; the
// owner sets their actions and may retitle the reset button.
class WarrantsFilterView : public QWidget
{
    Q_OBJECT

public:
    explicit WarrantsFilterView(QWidget* parent = nullptr);

    std::function<void()> filtersAction;
    std::optional<ui::AttributedString> filtersAttributedString;

    WarrantsFilterButton* filterButton();
    ProgressButton* currentFiltersButton();
    WarrantsFilterButton* resetButton();

    // Shows filtersAttributedString: the text and the reset button when there is one, the filter
    // button alone otherwise.
    void refresh();

private:
    WarrantsFilterButton* filterButton_ = nullptr;
    ProgressButton* currentFiltersButton_ = nullptr;
    WarrantsFilterButton* resetButton_ = nullptr;
};

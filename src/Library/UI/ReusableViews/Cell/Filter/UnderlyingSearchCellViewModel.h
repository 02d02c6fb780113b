#pragma once

#include "Library/BusinessLogic/Models/Warrants/ProductFilterModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCellViewModelDelegate.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// What a filter's underlying search row offers and resolves.
struct UnderlyingSearchItem {
    // The underlying chosen, none before a choice.
    std::optional<ProductFilterModel> currentItem;
    // Every underlying the user may search, in the order loaded.
    std::vector<ProductFilterModel> products;
};

// The underlying search row of both filter screens: offers the titles that contain a query,
// ignoring case and accents, and resolves a committed text to the first underlying whose title
// equals it, ignoring case and surrounding blanks but not accents. The delegate, held weakly,
// hears every commit.
class UnderlyingSearchCellViewModel : public ui::BaseViewModel<UnderlyingSearchItem>
{
public:
    using BaseViewModel::BaseViewModel;

    // The title of every product, in order.
    QStringList productTitles() const;
    // The titles whose folded form contains the folded query, in order; every title for no
    // query or one that folds to nothing.
    QStringList productTitles(const std::optional<QString>& query) const;
    // Commits a text: the first product whose title equals it (both lower-cased and trimmed)
    // becomes the current item and goes to the delegate; without one the delegate hears none
    // first, then the current item is cleared.
    void selectProduct(const std::optional<QString>& title);

    // The form a title and a query are compared in while searching: canonical decomposition
    // without its non-spacing marks, in lower case ("Tödi" and "TODI" both give "todi").
    static QString folded(const QString& text);

    std::weak_ptr<UnderlyingSearchCellViewModelDelegate> delegate;
};

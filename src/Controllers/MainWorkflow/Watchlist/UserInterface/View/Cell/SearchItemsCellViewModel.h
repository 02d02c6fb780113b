#pragma once

#include "Library/BusinessLogic/Models/Products/ProductListItemDomainModel.h"
#include "Platform/Core/AttributedString.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

#include <optional>

// One row of the search results: a product of the product list, by kind, and the search text it
// was found with. Main thread only.
class SearchItemsCellViewModel : public ui::BaseViewModelInterface
{
public:
    struct ProductCellViewModelType {
        enum class Kind { warrant, miniFuture, underlying, etf, mf, index, currencyPair, preciousMetal, crypto };

        Kind kind = Kind::warrant;
        ProductListItemDomainModel product;

        friend bool operator==(const ProductCellViewModelType&, const ProductCellViewModelType&) = default;
    };

    explicit SearchItemsCellViewModel(ProductCellViewModelType value);

    // The text the row was found with; none after construction (the data source sets it).
    std::optional<QString> searchedText;
    ProductCellViewModelType item;

    // The product's identifier in decimal: a tap opens the product with it.
    QString productId() const;
    // The title; empty when the product has none.
    QString title() const;
    // The title as plain text with the first occurrence of the search text, found without regard
    // to case, in the bold brand font of 16 points; the rest carries no attributes, so the label's
    // own font shows. Without a search text, or when the title does not hold it (a product found
    // by valor, ticker or ISIN), the title without emphasis. Built anew on every read.
    ui::AttributedString attributedTitle() const;
};

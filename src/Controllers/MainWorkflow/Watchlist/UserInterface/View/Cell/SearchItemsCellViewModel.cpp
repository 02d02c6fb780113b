/*
 * Derives a search row's texts from its product and marks where the search text occurs in the
 * title.
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/SearchItemsCellViewModel.h"

#include "Library/Extensions/BrandFont.h"

SearchItemsCellViewModel::SearchItemsCellViewModel(ProductCellViewModelType value)
    : item(std::move(value))
{
}

QString SearchItemsCellViewModel::productId() const
{
    return QString::number(item.product.id);
}

QString SearchItemsCellViewModel::title() const
{
    return item.product.title.value_or(QString());
}

ui::AttributedString SearchItemsCellViewModel::attributedTitle() const
{
    const QString text = title();
    ui::AttributedString result(text);
    const QString needle = searchedText.value_or(QString());
    if (needle.isEmpty()) {
        return result;
    }
    // The title "Gold Note" searched with "note" gives start 5, and four characters from there
    // turn bold. A negative start means no match, and the plain title is returned.
    const qsizetype start = text.indexOf(needle, 0, Qt::CaseInsensitive);
    if (start < 0) {
        return result;
    }
    ui::TextAttributes bold;
    bold.font = brandFont(16, BrandFontWeight::bold);
    result.addAttributes(int(start), int(needle.size()), bold);
    return result;
}

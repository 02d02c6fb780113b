/*
 * Searching and committing compare titles differently. A search folds accents away and accepts any
 * title containing the query, while a commit needs the whole title with its accents: "todi" lists
 * "Tödi" but does not select it. Both scan the products in their loaded order.
 */
#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCellViewModel.h"

#include <algorithm>

namespace {

QString normalizedForCommit(const QString& text)
{
    return text.toLower().trimmed();
}

} // namespace

QString UnderlyingSearchCellViewModel::folded(const QString& text)
{
    // Decomposition splits "ö" into "o" and a combining mark, so dropping the marks below leaves
    // the plain letter.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) {
            result.append(c);
        }
    }
    return result.toLower();
}

QStringList UnderlyingSearchCellViewModel::productTitles() const
{
    QStringList titles;
    titles.reserve(qsizetype(item.products.size()));
    for (const ProductFilterModel& product : item.products) {
        titles.append(product.title);
    }
    return titles;
}

QStringList UnderlyingSearchCellViewModel::productTitles(const std::optional<QString>& query) const
{
    if (!query) {
        return productTitles();
    }
    const QString needle = folded(*query);
    // A query made only of combining marks also ends up empty here and so does not filter.
    if (needle.isEmpty()) {
        return productTitles();
    }
    QStringList titles;
    for (const ProductFilterModel& product : item.products) {
        if (folded(product.title).contains(needle)) {
            titles.append(product.title);
        }
    }
    return titles;
}

void UnderlyingSearchCellViewModel::selectProduct(const std::optional<QString>& title)
{
    // No title is treated as an empty text, which normally matches no product and so clears the
    // choice.
    const QString wanted = normalizedForCommit(title.value_or(QString()));
    const auto found = std::find_if(item.products.begin(), item.products.end(), [&](const ProductFilterModel& product) {
        return normalizedForCommit(product.title) == wanted;
    });
    if (found != item.products.end()) {
        // When two titles are equal in this form, the earlier product wins. It is copied before
        // the listener is told, so the listener already finds the new current item.
        item.currentItem = *found;
        if (const auto listener = delegate.lock()) {
            listener->productSelected(item.currentItem);
        }
        return;
    }
    if (const auto listener = delegate.lock()) {
        listener->productSelected(std::nullopt);
    }
    item.currentItem.reset();
}

/*
 * Holds the header's values and makes its date line by putting the formatted time into a localized
 * pattern.
 */
#include "PairHeaderViewModel.h"

#include "Library/Extensions/DateFormatters.h"
#include "Platform/Core/StringTable.h"

PairHeaderViewModel::PairHeaderViewModel(QDateTime date_, K::Pairs::Currency currency_,
                                         std::function<void(K::Pairs::Currency)> action_)
    : date(std::move(date_))
    , currency(currency_)
    , action(std::move(action_))
{
}

QString PairHeaderViewModel::dateText() const
{
    QString text = StringTable::localizable().localized(QStringLiteral("pairs.date.label.text_1"),
                                                        QStringLiteral("Mid, %@ CEST"));
    // The pattern decides where the time stands; a translation that lacks the placeholder is
    // returned unchanged, without a time.
    return text.replace(QStringLiteral("%@"), DateFormatters::shared().dateTimeCEST.string(date));
}

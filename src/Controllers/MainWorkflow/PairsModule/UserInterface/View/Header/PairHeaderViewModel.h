#pragma once

#include "Library/Constants/Pairs.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QDateTime>

#include <functional>

// The header of a page of pairs: the latest price time of the list, the selected currency tab and
// what choosing another tab runs.
class PairHeaderViewModel : public ui::BaseViewModelInterface
{
public:
    PairHeaderViewModel(QDateTime date, K::Pairs::Currency currency, std::function<void(K::Pairs::Currency)> action);

    QDateTime date;
    K::Pairs::Currency currency;
    std::function<void(K::Pairs::Currency)> action;

    // "Mid, <dd MMM yyyy, HH:mm> CEST", the date in the central European zone.
    QString dateText() const;
};

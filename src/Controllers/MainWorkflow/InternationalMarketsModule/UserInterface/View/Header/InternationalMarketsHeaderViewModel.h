#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QDateTime>
#include <QString>

// The indices page's header: the newest price time of the list.
class InternationalMarketsHeaderViewModel : public ui::BaseViewModel<QDateTime>
{
public:
    explicit InternationalMarketsHeaderViewModel(QDateTime date);

    // New for every model.
    const QString uuid;

    // "Last updated at: " and the date as "dd/MM/yyyy, HH:mm" in the device's zone, read anew
    // every time.
    QString text() const;

    friend bool operator==(const InternationalMarketsHeaderViewModel& lhs,
                           const InternationalMarketsHeaderViewModel& rhs)
    {
        return lhs.uuid == rhs.uuid && lhs.item == rhs.item;
    }
};

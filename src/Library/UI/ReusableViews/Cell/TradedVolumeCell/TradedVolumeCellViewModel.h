#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

// The traded-volume row of the warrant and mini-future pages: the volume as the record or the
// latest price update gave it. Two view models are equal when their `uuid`s are.
class TradedVolumeCellViewModel : public ui::BaseViewModel<double>
{
public:
    explicit TradedVolumeCellViewModel(double volume);

    // A new random UUID's text, upper case, without braces; never changes.
    const QString& uuid() const { return uuid_; }

    // The volume as a whole number (the fraction dropped toward zero), a plain decimal integer
    // without grouping; the empty text for a volume that is not finite or lies outside the range
    // of a signed 64-bit integer, which no whole number can show.
    static QString volumeText(double volume);

    friend bool operator==(const TradedVolumeCellViewModel& lhs, const TradedVolumeCellViewModel& rhs)
    {
        return lhs.uuid_ == rhs.uuid_;
    }

private:
    QString uuid_;
};

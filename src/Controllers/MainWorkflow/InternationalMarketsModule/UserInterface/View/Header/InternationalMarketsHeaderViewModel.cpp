#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/Header/InternationalMarketsHeaderViewModel.h"

#include "Library/Extensions/DateFormatters.h"

#include <L10n.h>

#include <QUuid>

InternationalMarketsHeaderViewModel::InternationalMarketsHeaderViewModel(QDateTime date)
    : BaseViewModel(std::move(date))
    , uuid(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
}

QString InternationalMarketsHeaderViewModel::text() const
{
    return L10n::internationalMarketsDateText() + DateFormatters::shared().dateTime.string(item);
}

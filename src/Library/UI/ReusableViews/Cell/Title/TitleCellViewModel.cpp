/*
 * Gives a title row its default look and builds the push notification note, which starts from
 * those defaults and replaces colour and weight before the model is handed out, so a cell binds
 * the final values.
 */
#include "Library/UI/ReusableViews/Cell/Title/TitleCellViewModel.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"

#include <L10n.h>

TitleCellViewModel::TitleCellViewModel(QString text)
    : BaseViewModel(std::move(text))
    , textColor(colorFromHex(QStringLiteral("#141e55")))
    , font(brandFont(16, BrandFontWeight::light))
{
}

std::shared_ptr<TitleCellViewModel> TitleCellViewModel::pushNotificationsDisabled()
{
    auto model = std::make_shared<TitleCellViewModel>(L10n::settingsPushNotificationsDisabledTitle());
    model->textColor = colorFromHex(QStringLiteral("#4c4c4c"));
    model->font = brandFont(16, BrandFontWeight::regular);
    return model;
}

#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/PriceChangeColorManager.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QColor>

#include <memory>

// What the square price tile of a share or a fund shows: the record (updated in place by the
// list), its place in the list's order and the list's colour manager, shared by every tile (null
// when the list has none). Main thread only. Two view models are equal when their records' ids
// are.
template<typename Model>
class PriceTileViewModel : public ui::BaseViewModelInterface
{
public:
    struct Item {
        Model model;
        int position = 0;
        std::shared_ptr<PriceChangeColorManager> colorManager;
    };

    explicit PriceTileViewModel(Item value)
        : item(std::move(value))
    {
    }

    Item item;
    // Whether the update last handed to computeIsUpdated() changes the tile.
    bool isUpdated = false;

    // #EFEEE5 without a colour manager, the manager's colour of the change with one.
    QColor backgroundColor() const
    {
        if (!item.colorManager) {
            return colorFromHex(QStringLiteral("#EFEEE5"));
        }
        return item.colorManager->color(item.model.priceChangePct);
    }

    // Sets isUpdated, and nothing else (the list copies the update into the record): a change or
    // a last price other than the record's, or a record without a last price, change the tile.
    void computeIsUpdated(const ProductUpdateModel& update)
    {
        const Model& model = item.model;
        isUpdated = update.priceChangePct != model.priceChangePct || !model.lastTraded
            || *model.lastTraded != update.lastTraded;
    }

    friend bool operator==(const PriceTileViewModel& lhs, const PriceTileViewModel& rhs)
    {
        return lhs.item.model.id == rhs.item.model.id;
    }
};

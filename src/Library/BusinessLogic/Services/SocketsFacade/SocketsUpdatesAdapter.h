#pragma once

#include "CandlestickUpdateModel.h"
#include "ProductUpdateModel.h"

#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/TitleDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDetailsDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CurrencyPairDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/PreciousMetalDomainModel.h"

#include <QString>

// Converts between the domain records and the live update records, field by field. Records that
// a screen has just loaded become updates, so a REST refresh can go through the same path as live
// updates; a live price update applied to a record gives the record as the details page shows it.
// No state: records in, a new record out, or an update applied to a record in place. Identifiers
// are not compared: callers apply an update only to the record of the same product.
class SocketsUpdatesAdapter
{
public:
    static ProductUpdateModel makeProductUpdate(const TitleDomainModel& title);
    static ProductUpdateModel makeProductUpdate(const FundDomainModel& fund);
    static ProductUpdateModel makeProductUpdate(const UnderlyingDomainModel& underlying);
    static ProductUpdateModel makeProductUpdate(const IndexDomainModel& index);
    static CandlestickUpdateModel makeCandlestickUpdate(const CandlestickDomainModel& candlestick);

    // Applied in place: the listed fields of the record take the update's values.
    static void applyUpdate(const ProductUpdateModel& update, FundDomainModel& fund);
    static void applyUpdate(const ProductUpdateModel& update, UnderlyingDomainModel& underlying);
    static void applyUpdate(const ProductUpdateModel& update, IndexDomainModel& index);
    static void applyUpdate(const ProductUpdateModel& update, CurrencyPairDomainModel& pair);
    static void applyUpdate(const ProductUpdateModel& update, PreciousMetalDomainModel& metal);
    // A field the update lacks keeps the record's value.
    static void applyUpdate(const ProductUpdateModel& update, CryptoDetailsDTO& crypto);

    // A decimal identifier text as an integer: an optional "+" or "-" and decimal digits only;
    // anything else, the empty text, or a value outside 64 bits gives 0.
    static qint64 identifier(const QString& text);

    SocketsUpdatesAdapter() = delete;
};

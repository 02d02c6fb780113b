#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <vector>

// One alert of the user on one product: a criterion ("Volume", "Price", "StrikePrice", "Expiry",
// "StrikeDistance", "News"; any text is accepted) and its threshold. Alerts the editor makes
// carry the identifier "0"; alerts the service returns carry its identifiers.
// Lenient decoding: "Id" and "ProductId" are required integers kept as decimal text, "Criterion"
// is required text, and "Value" gives 0 when missing, null or not a number.
struct SetAlertDomainModel {
    static constexpr const char* typeName = "SetAlertDomainModel";

    QString id;
    QString productId;
    QString criterion;
    double value = 0;

    static Decoded<SetAlertDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    // The body of an alert save: a JSON array with one object per alert, in the given order, each
    // with exactly "Id" and "ProductId" (as JSON strings), "Criterion" and "Value" (a number).
    static QJsonArray saveBody(const std::vector<SetAlertDomainModel>& alerts);

    friend bool operator==(const SetAlertDomainModel&, const SetAlertDomainModel&) = default;
};

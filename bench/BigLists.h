#pragma once

#include <QByteArray>

// Reply bodies of big lists, in the shapes the services read, with titles in no particular order.
namespace biglists {

// The share list of "api/Underlyings/...".
inline QByteArray sharesBody(int rows)
{
    QByteArray json = "[";
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number((i * 7919) % rows);
        json += (i > 0 ? "," : "") + QByteArray(R"({"Id":)") + QByteArray::number(2000000 + i)
            + R"(,"Title":"Zürich Share )" + n + R"(","PriceAsk":101.5,"PriceBid":101.25,"PriceChangePct":0.0)"
            + QByteArray::number(i % 97) + R"(,"Valor":"V)" + n + R"(","Ticker":"S)" + n + R"("})";
    }
    return json + ']';
}

// The cryptocurrency list of "api/Cryptos".
inline QByteArray cryptosBody(int rows)
{
    QByteArray json = "[";
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number((i * 7919) % rows);
        json += (i > 0 ? "," : "") + QByteArray(R"({"Id":)") + QByteArray::number(9000000 + i) + R"(,"Name":"Coin )" + n
            + R"(","Title":"COIN )" + n + R"(","Valor":"V)" + n + R"(","Ticker":"C)" + n
            + R"(","PriceDateTime":1700000000,"PriceChangePct":0.012,"LastTraded":412.5,"Precision":2})";
    }
    return json + ']';
}

} // namespace biglists

#pragma once

#include <QJsonObject>

#include <string>
#include <vector>

// The wire shape of one record as the domain model reads it: each key with its JSON type and
// whether it is required. Written as "Key:t" words, t being i (whole number), u (whole, not
// negative), n (number), s (text), b (Boolean), a (array) or o (object); a trailing "?" marks
// an optional key. "Id" and "ProductId" must also fit the feed's six-digit topics.
class RecordShape
{
public:
    explicit RecordShape(const std::string& keys);

    // Empty when the object has every required key, only known keys, and every type right.
    std::string mismatch(const QJsonObject& object) const;

private:
    struct Key {
        QString name;
        char type;
        bool required;
    };
    std::vector<Key> keys_;
};

namespace shapes {

extern const RecordShape share;
extern const RecordShape fund;
extern const RecordShape index;
extern const RecordShape title;
extern const RecordShape candlestick;
extern const RecordShape chart;
extern const RecordShape chartPoint;
extern const RecordShape pair;
extern const RecordShape cryptoListItem;
extern const RecordShape cryptoDetails;
extern const RecordShape warrant;
extern const RecordShape miniFuture;
extern const RecordShape listItem;
extern const RecordShape news;
extern const RecordShape promotion;
extern const RecordShape profile;
extern const RecordShape warrantRanges;
extern const RecordShape miniFutureRanges;
extern const RecordShape alert;
extern const RecordShape alertedProduct;
extern const RecordShape tokenReply;
extern const RecordShape priceUpdate;

} // namespace shapes

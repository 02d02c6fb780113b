#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class StringTable;

// The contact page's texts from a string table ("Contact" unless another is given), looked up with
// an empty default, so that a missing text shows as its key.
class ContactInfoBuilder
{
public:
    static constexpr int kHeaderCount = 8;
    static constexpr int kMiscellaneousCount = 7;

    // The table outlives the builder.
    explicit ContactInfoBuilder(const StringTable* table = nullptr);

    QString text(const QString& key) const;
    // "contact.item.<i>.header" for i = 1 to 8.
    QStringList headers() const;
    // "contact.item.miscellaneous.<i>.key" with its ".value", for i = 1 to 7.
    QList<QPair<QString, QString>> miscellaneous() const;

private:
    const StringTable* table_;
};

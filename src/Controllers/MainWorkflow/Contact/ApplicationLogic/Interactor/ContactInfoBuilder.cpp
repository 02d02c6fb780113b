/*
 * Builds the numbered keys of the contact page and looks their texts up in one string table,
 * chosen at construction.
 */
#include "Controllers/MainWorkflow/Contact/ApplicationLogic/Interactor/ContactInfoBuilder.h"

#include "Platform/Core/StringTable.h"

// A null table selects the shared contact table, so table_ is never null and the lookups need no
// check.
ContactInfoBuilder::ContactInfoBuilder(const StringTable* table)
    : table_(table ? table : &StringTable::contact())
{
}

QString ContactInfoBuilder::text(const QString& key) const
{
    return table_->localized(key);
}

QStringList ContactInfoBuilder::headers() const
{
    QStringList result;
    // Keys count from 1 but sections from 0: "contact.item.1.header" is the header of section 0.
    for (int i = 1; i <= kHeaderCount; ++i) {
        result.append(text(QStringLiteral("contact.item.%1.header").arg(i)));
    }
    return result;
}

QList<QPair<QString, QString>> ContactInfoBuilder::miscellaneous() const
{
    QList<QPair<QString, QString>> result;
    for (int i = 1; i <= kMiscellaneousCount; ++i) {
        result.append({ text(QStringLiteral("contact.item.miscellaneous.%1.key").arg(i)),
                        text(QStringLiteral("contact.item.miscellaneous.%1.value").arg(i)) });
    }
    return result;
}

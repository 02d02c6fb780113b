/*
 * Keeps header fields in a plain list searched from the front. Every lookup and add goes through
 * indexOf, the one place where names are compared, which keeps them unique.
 */
#include "Library/BusinessLogic/Network/Base/HTTPHeaders.h"

HTTPHeaders::HTTPHeaders(std::initializer_list<Field> fields)
{
    // Going through add merges repeats: "Accept: a" then "accept: b" leaves the single field
    // "accept: b".
    for (const Field& field : fields) {
        add(field.first, field.second);
    }
}

void HTTPHeaders::add(const QString& name, const QString& value)
{
    const qsizetype index = indexOf(name);
    if (index >= 0) {
        fields_[index] = { name, value };
    } else {
        fields_.append({ name, value });
    }
}

QString HTTPHeaders::value(const QString& name) const
{
    const qsizetype index = indexOf(name);
    // A present field may also be empty; contains() tells the two apart.
    return index >= 0 ? fields_[index].second : QString();
}

bool HTTPHeaders::contains(const QString& name) const
{
    return indexOf(name) >= 0;
}

QMap<QString, QString> HTTPHeaders::dictionary() const
{
    // The map sorts by name, so the list's order is lost.
    QMap<QString, QString> result;
    for (const Field& field : fields_) {
        result.insert(field.first, field.second);
    }
    return result;
}

qsizetype HTTPHeaders::indexOf(const QString& name) const
{
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        if (fields_[i].first.compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

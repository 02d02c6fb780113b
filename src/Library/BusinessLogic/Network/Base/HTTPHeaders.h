#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <initializer_list>

// An ordered list of header fields. Names compare without regard to case: adding a field whose
// name is already present replaces that field (name and value) in its place; any other field is
// appended.
class HTTPHeaders
{
public:
    using Field = QPair<QString, QString>;

    HTTPHeaders() = default;
    HTTPHeaders(std::initializer_list<Field> fields);

    // Replaces the field with the same name (keeping its position), or appends the field.
    void add(const QString& name, const QString& value);

    // The value of the field with that name (any case); empty when absent.
    QString value(const QString& name) const;
    bool contains(const QString& name) const;

    const QList<Field>& fields() const { return fields_; }
    bool isEmpty() const { return fields_.isEmpty(); }

    // Name to value, as the fields stand.
    QMap<QString, QString> dictionary() const;

private:
    qsizetype indexOf(const QString& name) const;

    QList<Field> fields_;
};

/*
 * Makes record ids from Qt's UUIDs, whose text is lower case until converted.
 */
#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmObject.h"

#include <QUuid>

QString RealmObject::newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

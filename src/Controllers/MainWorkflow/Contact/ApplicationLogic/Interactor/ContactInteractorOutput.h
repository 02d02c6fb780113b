#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What the contact page's interactor hands its presenter, in this order.
class ContactInteractorOutput
{
public:
    virtual ~ContactInteractorOutput() = default;

    virtual void setHeaders(const QStringList& headers) = 0;
    virtual void addText(const QString& text, int section) = 0;
    virtual void setMiscellaneous(const QList<QPair<QString, QString>>& pairs) = 0;
};

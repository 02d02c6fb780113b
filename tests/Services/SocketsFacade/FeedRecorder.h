#pragma once

#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <mutex>

// Collects what a price-feed socket hands over on its queue, for a test on the main thread.
class FeedRecorder
{
public:
    void addText(const QByteArray& text)
    {
        std::lock_guard lock(mutex_);
        texts_.append(text);
    }
    void addError(const ErrorBuilder& error)
    {
        std::lock_guard lock(mutex_);
        errors_.append(error);
    }
    QList<QByteArray> texts() const
    {
        std::lock_guard lock(mutex_);
        return texts_;
    }
    QList<ErrorBuilder> errors() const
    {
        std::lock_guard lock(mutex_);
        return errors_;
    }
    // The errors' codes, for readable expectations.
    QList<int> errorCodes() const
    {
        QList<int> codes;
        for (const ErrorBuilder& error : errors()) {
            codes.append(error.code());
        }
        return codes;
    }

private:
    mutable std::mutex mutex_;
    QList<QByteArray> texts_;
    QList<ErrorBuilder> errors_;
};

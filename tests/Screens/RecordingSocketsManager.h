#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"

#include <QStringList>

#include <algorithm>

// The real socket manager, recording "stop" and "run <topics>" as it is asked.
class RecordingSocketsManager : public SocketsManager
{
public:
    explicit RecordingSocketsManager(QStringList& log)
        : log_(log)
    {
    }
    void runSocket(const std::optional<QStringList>& topics, K::Socket::UpdateModeType updateMode) override
    {
        log_.append(QStringLiteral("run ") + topics.value_or(QStringList()).join(QLatin1Char(',')));
        SocketsManager::runSocket(topics, updateMode);
    }
    void stop() override
    {
        log_.append(QStringLiteral("stop"));
        SocketsManager::stop();
    }

    // How many subscriptions the log shows started.
    static int runs(const QStringList& log)
    {
        return int(std::count_if(log.begin(), log.end(),
                                 [](const QString& entry) { return entry.startsWith(QStringLiteral("run ")); }));
    }

private:
    QStringList& log_;
};

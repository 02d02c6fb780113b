#pragma once

// Answers the watch's data requests. Its operations come with the watch bridge.
class WatchAppDataService
{
public:
    virtual ~WatchAppDataService() = default;
};

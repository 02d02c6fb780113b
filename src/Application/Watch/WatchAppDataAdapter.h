#pragma once

// Turns records into the messages the watch reads. Its operations come with the watch bridge.
class WatchAppDataAdapter
{
public:
    virtual ~WatchAppDataAdapter() = default;
};

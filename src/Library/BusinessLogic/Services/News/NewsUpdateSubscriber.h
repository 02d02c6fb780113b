#pragma once

// A news list that starts again from its first page when news arrive.
class NewsUpdateSubscriber
{
public:
    virtual ~NewsUpdateSubscriber() = default;
    virtual void newsDidUpdate() = 0;
};

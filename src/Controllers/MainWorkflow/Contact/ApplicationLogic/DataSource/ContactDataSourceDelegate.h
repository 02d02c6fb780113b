#pragma once

// What the contact page's rows tell the presenter (nothing yet: the rows are read-only).
class ContactDataSourceDelegate
{
public:
    virtual ~ContactDataSourceDelegate() = default;
};

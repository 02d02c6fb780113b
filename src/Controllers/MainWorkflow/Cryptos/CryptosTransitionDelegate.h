#pragma once

#include <QtGlobal>

// Opens the details of a cryptocurrency tapped in the list.
class CryptosTransitionDelegate
{
public:
    virtual ~CryptosTransitionDelegate() = default;

    virtual void openCryptoDetails(qint64 id) = 0;
};

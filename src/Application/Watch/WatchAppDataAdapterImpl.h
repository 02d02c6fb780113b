#pragma once

#include "Application/Watch/WatchAppDataAdapter.h"

// The item builders of the watch messages. Has no state.
class WatchAppDataAdapterImpl : public WatchAppDataAdapter
{
public:
    QVariantMap makeItem(const UnderlyingDomainModel& underlying) const override;
    QVariantMap makeItem(const WarrantDomainModel& warrant) const override;
    QVariantMap makeItem(const NewsDomainModel& news) const override;
};

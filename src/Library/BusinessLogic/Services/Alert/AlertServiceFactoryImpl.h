#pragma once

#include "Library/BusinessLogic/Services/Alert/AlertServiceFactory.h"

// Makes the alert services over the shared transport. The interface is a virtual base, so that an
// aggregate of several areas' factories takes these operations as its own.
class AlertServiceFactoryImpl : public virtual AlertServiceFactory
{
public:
    std::unique_ptr<AlertContentService> makeAlertContentService() override;
};

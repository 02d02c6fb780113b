/*
 * Declares the contact page's builder, which takes its factories from the base assembly.
 */
#pragma once

#include "Controllers/MainWorkflow/Contact/ContactAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class ContactAssemblyImpl : public BaseAssembly, public ContactAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule() override;
};

#pragma once

#include "Controllers/MainWorkflow/Contact/ApplicationLogic/Interactor/ContactInteractorInput.h"

#include <QString>

#include <memory>

class ContactInteractorOutput;

// Reads the contact page's texts from the "Contact" string table and the application's version
// from the bundle; nothing comes from the network.
class ContactInteractor : public ContactInteractorInput
{
public:
    // The sections that show a text block, in order; the last one is the version line.
    static constexpr int kTextSections[] = { 0, 1, 2, 3, 4, 5, 7, 8 };
    static constexpr int kVersionSection = 8;

    void setOutput(const std::weak_ptr<ContactInteractorOutput>& output) { output_ = output; }

    void loadContent() override;

    // The bundle's "CFBundleShortVersionString", or the empty text when it is missing, no text,
    // or the bundle cannot be read.
    static QString appVersion();

private:
    std::weak_ptr<ContactInteractorOutput> output_;
};

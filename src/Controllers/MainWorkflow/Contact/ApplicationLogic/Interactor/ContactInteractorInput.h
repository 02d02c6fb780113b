#pragma once

// What the contact page's presenter asks of its interactor.
class ContactInteractorInput
{
public:
    virtual ~ContactInteractorInput() = default;

    // Hands the page's texts to the output: the headers, the text blocks, the key/value lines.
    virtual void loadContent() = 0;
};

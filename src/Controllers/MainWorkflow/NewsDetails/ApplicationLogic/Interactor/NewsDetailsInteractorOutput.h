#pragma once

#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

// What the news page's interactor tells its presenter.
class NewsDetailsInteractorOutput
{
public:
    virtual ~NewsDetailsInteractorOutput() = default;

    // The item's request went out.
    virtual void newsRequestStarted() = 0;
    virtual void didLoadNews(const NewsDomainModel& item) = 0;
    // The request ended with nothing to show and nothing to tell (no item, or a failure of the
    // HTTP client itself).
    virtual void newsRequestEndedEmpty() = 0;
    virtual void didFailLoadingNews(const ErrorBuilder& error) = 0;
    // Whether the page is the top-most screen of the key window.
    virtual bool isShownOnTop() const = 0;
};

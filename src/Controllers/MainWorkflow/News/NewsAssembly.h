#pragma once

#include "Controllers/MainWorkflow/News/NewsModule.h"

// Builds the news list: the items page by page, read marks, deletion after a confirmation. Its
// interactor reloads the first page whenever the factory's news-update notifier tells of news.
class NewsAssembly
{
public:
    virtual ~NewsAssembly() = default;

    virtual NewsModule buildModule() = 0;
};

#pragma once

#include <QString>

#include <optional>

// What a list screen tells its table to show while the list is empty.
class EmptyViewDelegate
{
public:
    virtual ~EmptyViewDelegate() = default;

    // The text to show, or none for an empty line.
    virtual std::optional<QString> emptyViewText() const = 0;
};

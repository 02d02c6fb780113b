#pragma once

#include <stdexcept>
#include <string>

namespace ui {

// A storage operation named an item or a place that the storage does not hold.
class StorageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace ui

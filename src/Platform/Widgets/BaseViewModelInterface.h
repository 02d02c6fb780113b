#pragma once

#include <memory>

namespace ui {

// What every cell and header view model is: the lists store view models through this base and
// find the registered view class by the view model's dynamic type. A concrete view model keeps
// its own `item` and builds itself from it; a view takes it in one update(const std::shared_ptr<VM>&).
class BaseViewModelInterface
{
public:
    virtual ~BaseViewModelInterface() = default;
};

using ViewModelPtr = std::shared_ptr<BaseViewModelInterface>;

// A view model that holds one item of the given type, the usual shape of the view models.
template<typename Item>
class BaseViewModel : public BaseViewModelInterface
{
public:
    using ItemType = Item;
    explicit BaseViewModel(Item value)
        : item(std::move(value))
    {
    }
    Item item;
};

} // namespace ui

#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <concepts>
#include <memory>

namespace ui {

// A view that takes its view model in one update operation.
template<typename View, typename Model>
concept ModelTransfer
    = std::derived_from<Model, BaseViewModelInterface> && requires(View& view, const std::shared_ptr<Model>& model)
{
    view.update(model);
};

} // namespace ui

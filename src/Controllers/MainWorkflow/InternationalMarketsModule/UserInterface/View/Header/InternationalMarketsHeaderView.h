#pragma once

#include "InternationalMarketsHeaderViewModel.h"

#include "Platform/Widgets/TableViewHeaderFooterView.h"

#include <memory>

namespace ui {
class Label;
}

// The indices page's header: the date text centred on white, in light grey.
class InternationalMarketsHeaderView : public ui::TableViewHeaderFooterView
{
public:
    explicit InternationalMarketsHeaderView(QWidget* parent = nullptr);

    void update(const std::shared_ptr<InternationalMarketsHeaderViewModel>& viewModel);

    ui::Label* dateLabel();

private:
    ui::Label* dateLabel_ = nullptr;
};

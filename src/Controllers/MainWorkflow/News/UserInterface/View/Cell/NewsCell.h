#pragma once

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class HairlineView;
class NewsCellViewModel;
class NewsDateView;

namespace ui {
class Label;
}

// One news row, 66 high: the date badge on the left, the headline (at most two lines; light once
// read, bold otherwise) and the type label on the right (none for an item without a type). A
// left swipe reveals the delete button, which asks for the item's deletion and closes again.
class NewsCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    explicit NewsCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<NewsCellViewModel>& model);
    std::shared_ptr<NewsCellViewModel> viewModel() const { return viewModel_.lock(); }

    NewsDateView* dateView();
    ui::Label* titleLabel();
    ui::Label* newsTypeLabel();
    HairlineView* bottomSeparator();

private:
    void setupSwipeButtons();

    std::weak_ptr<NewsCellViewModel> viewModel_;
    NewsDateView* dateView_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    ui::Label* newsTypeLabel_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
};

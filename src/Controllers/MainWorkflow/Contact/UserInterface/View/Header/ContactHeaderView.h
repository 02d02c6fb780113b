#pragma once

#include "Platform/Widgets/TableViewHeaderFooterView.h"

#include <memory>

class ContactHeaderViewModel;

namespace ui {
class Label;
}

// A section header of the contact page: its text in bold at 20 points, wrapped, 15 points in from
// both sides, 20 below the top and 11 above the bottom.
class ContactHeaderView : public ui::TableViewHeaderFooterView
{
    Q_OBJECT

public:
    static constexpr int kSideInset = 15;
    static constexpr int kTopInset = 20;
    static constexpr int kBottomInset = 11;

    explicit ContactHeaderView(QWidget* parent = nullptr);

    void update(const std::shared_ptr<ContactHeaderViewModel>& model);
    ui::Label* nameLabel();

    // The header's height for a text at a width of the table.
    static qreal heightFor(const QString& text, qreal width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::Label* nameLabel_ = nullptr;
};

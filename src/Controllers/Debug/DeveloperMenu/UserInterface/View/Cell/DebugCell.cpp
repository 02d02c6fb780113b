#include "Controllers/Debug/DeveloperMenu/UserInterface/View/Cell/DebugCell.h"

#include "Controllers/Debug/DeveloperMenu/UserInterface/View/Cell/DebugCellViewModel.h"
#include "Platform/Core/SystemFont.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

DebugCell::DebugCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
}

ui::Label* DebugCell::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = new ui::Label(contentView());
        titleLabel_->setTextColor(Qt::black);
        titleLabel_->setFont(SystemFont::font(16, QFont::Thin));
        titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        titleLabel_->setNumberOfLines(1);
        ui::Layout::pinEdges(titleLabel_, contentView(), QMarginsF(15, 0, 15, 0));
    }
    return titleLabel_;
}

void DebugCell::update(const std::shared_ptr<DebugCellViewModel>& model)
{
    titleLabel()->setText(model ? model->item : QString());
}

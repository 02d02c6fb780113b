/*
 * Builds and places the title buttons of a pager. setTitles replaces the buttons, selects the
 * first and calls layoutButtons, which the layout hook set in the constructor calls as well.
 * buttons_ and placements_ run in parallel: entry i of both belongs to the same button, so they
 * are cleared together. A tap only reports its index to onButtonSelected_; the selection changes
 * when the owner calls selectButton.
 */
#include "Library/UI/ReusableViews/Pager/PagerButtonsView.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/Pager/PagerButtonsViewButton.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <QPointer>

namespace {
using A = ui::LayoutAttribute;
using ui::Layout;
} // namespace

PagerButtonsView::PagerButtonsView(QWidget* parent)
    : QWidget(parent)
{
    ui::ViewLook::of(this)->setBackgroundColor(colorFromHex(QStringLiteral("#141e55")));
    Layout::setLayoutHook(this, [this] { layoutButtons(); });
}

void PagerButtonsView::setTitles(const std::vector<QString>& titles)
{
    buttons_.clear();
    placements_.clear();
    // Taken out now, deleted once the event that may be running in one of them is over.
    const QList<QWidget*> subviews = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* subview : subviews) {
        Layout::removeConstraints(subview);
        subview->setParent(nullptr);
        subview->deleteLater();
    }
    // Guards the action blocks, which may outlive the row. The handler is looked up at the time of
    // the tap, so it can be set after the titles.
    QPointer<PagerButtonsView> self(this);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto* button = new PagerButtonsViewButton(this);
        button->textLabel()->setText(titles[i]);
        const int index = int(i);
        button->setActionBlock([self, index] {
            if (self && self->onButtonSelected_) {
                self->onButtonSelected_(index);
            }
        });
        button->show();
        buttons_.push_back(button);
    }
    if (!buttons_.empty()) {
        selectButton(0);
    }
    layoutButtons();
}

void PagerButtonsView::selectButton(int index)
{
    if (index < 0 || index >= int(buttons_.size())) {
        return;
    }
    for (PagerButtonsViewButton* button : buttons_) {
        button->setSelected(false);
    }
    buttons_[std::size_t(index)]->setSelected(true);
}

void PagerButtonsView::layoutButtons()
{
    if (buttons_.size() == 1) {
        hide();
        return;
    }
    // Also keeps the division below from dividing by zero.
    if (buttons_.empty()) {
        return;
    }
    // A row 332 wide with three buttons gives (332 - 32) / 3 = 100, with left edges at 16, 116 and
    // 216. A row narrower than the two margins gives a negative width, and the earlier placement
    // stays.
    const qreal width = (Layout::frame(this).width() - 2 * kSideMargin) / qreal(buttons_.size());
    if (width < 0) {
        return;
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const qreal left = qreal(i) * width + kSideMargin;
        // Already placed: only the two constants change, so repeated passes do not pile up
        // constraints.
        if (i < placements_.size()) {
            placements_[i].width.setConstant(width);
            placements_[i].left.setConstant(left);
            continue;
        }
        PagerButtonsViewButton* button = buttons_[i];
        Layout::removeConstraints(button);
        Layout::equal(button, A::top, this, A::top);
        Layout::equal(button, A::bottom, this, A::bottom);
        placements_.push_back(
            { Layout::equal(button, A::width, width), Layout::equal(button, A::left, this, A::left, left) });
    }
}

/*
 * Places and paints the backdrop and frame of one presented view. The content's geometry is
 * derived from the style, the host's size and the top inset, and is recomputed when content is set
 * or either measure changes. The host starts hidden, and its owner has to show it.
 */
#include "Platform/Widgets/PresentationHost.h"

#include <QPainter>

namespace ui {

PresentationHost::PresentationHost(ViewController::ModalPresentationStyle style, QWidget* layer)
    : QWidget(layer)
    , style_(style)
{
    if (layer) {
        setGeometry(layer->rect());
    }
    hide();
}

ViewController::ModalPresentationStyle PresentationHost::style() const
{
    return style_;
}

void PresentationHost::setContent(QWidget* content)
{
    content_ = content;
    if (content_) {
        content_->setParent(this);
        content_->show();
        layoutContent();
    }
}

void PresentationHost::setTopInset(int inset)
{
    topInset_ = inset;
    layoutContent();
}

void PresentationHost::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    switch (style_) {
    case ViewController::ModalPresentationStyle::FullScreen:
        painter.fillRect(rect(), palette().color(QPalette::Window));
        break;
    case ViewController::ModalPresentationStyle::Automatic:
        // Dims the whole host first, then fills the content's area over it; without content the
        // second fill covers everything.
        painter.fillRect(rect(), QColor(0, 0, 0, 0x66));
        painter.fillRect(content_ ? content_->geometry() : rect(), palette().color(QPalette::Window));
        break;
    case ViewController::ModalPresentationStyle::OverFullScreen: break;
    }
}

void PresentationHost::resizeEvent(QResizeEvent*)
{
    layoutContent();
}

void PresentationHost::layoutContent()
{
    if (!content_) {
        return;
    }
    if (style_ == ViewController::ModalPresentationStyle::Automatic) {
        // With an inset of 40 the sheet starts at 50, and a host 800 high leaves it 750. The qMax
        // keeps the height from going negative in a host shorter than that.
        const int top = topInset_ + kSheetTopGap;
        content_->setGeometry(0, top, width(), qMax(0, height() - top));
    } else {
        content_->setGeometry(rect());
    }
}

} // namespace ui

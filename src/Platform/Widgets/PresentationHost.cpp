#include "Platform/Widgets/PresentationHost.h"

#include <QPainter>

namespace ui {

PresentationHost::PresentationHost(ViewController::ModalPresentationStyle style, QWidget *layer)
    : QWidget(layer)
    , m_style(style)
{
    if (layer) {
        setGeometry(layer->rect());
    }
    hide();
}

ViewController::ModalPresentationStyle PresentationHost::style() const
{
    return m_style;
}

void PresentationHost::setContent(QWidget *content)
{
    m_content = content;
    if (m_content) {
        m_content->setParent(this);
        m_content->show();
        layoutContent();
    }
}

void PresentationHost::setTopInset(int inset)
{
    m_topInset = inset;
    layoutContent();
}

void PresentationHost::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    switch (m_style) {
    case ViewController::ModalPresentationStyle::FullScreen:
        painter.fillRect(rect(), palette().color(QPalette::Window));
        break;
    case ViewController::ModalPresentationStyle::Automatic:
        painter.fillRect(rect(), QColor(0, 0, 0, 0x66));
        painter.fillRect(m_content ? m_content->geometry() : rect(), palette().color(QPalette::Window));
        break;
    case ViewController::ModalPresentationStyle::OverFullScreen:
        break;
    }
}

void PresentationHost::resizeEvent(QResizeEvent *)
{
    layoutContent();
}

void PresentationHost::layoutContent()
{
    if (!m_content) {
        return;
    }
    if (m_style == ViewController::ModalPresentationStyle::Automatic) {
        const int top = m_topInset + kSheetTopGap;
        m_content->setGeometry(0, top, width(), qMax(0, height() - top));
    } else {
        m_content->setGeometry(rect());
    }
}

} // namespace ui

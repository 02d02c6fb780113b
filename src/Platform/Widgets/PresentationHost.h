#pragma once

#include "Platform/Widgets/ViewController.h"

#include <QPointer>
#include <QWidget>

namespace ui {

// The layer that holds one presented controller's view above the window's content: the whole
// window for the full-screen styles, a sheet below the top safe-area inset over a dimmed backdrop
// for the default style.
class PresentationHost : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSheetTopGap = 10;

    PresentationHost(ViewController::ModalPresentationStyle style, QWidget* layer);

    ViewController::ModalPresentationStyle style() const;
    void setContent(QWidget* content);
    void setTopInset(int inset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContent();

    ViewController::ModalPresentationStyle style_;
    QPointer<QWidget> content_;
    int topInset_ = 0;
};

} // namespace ui

#pragma once

#include "Library/UI/ReusableViews/View/MetalType.h"

#include <QWidget>

namespace ui {
class Label;
}

// A metal's badge: a dot in the metal's colours, then its name in white capitals. The host gives
// the badge its background and corners; the badge's width follows the name.
class MetalTypeView : public QWidget
{
    Q_OBJECT

public:
    explicit MetalTypeView(QWidget* parent = nullptr);

    void configure(MetalType type);

    ui::Label* name();
    QWidget* metalView();

    // The dot, the name and their margins side by side.
    QSize sizeHint() const override;

private:
    ui::Label* name_ = nullptr;
    QWidget* metalView_ = nullptr;
};

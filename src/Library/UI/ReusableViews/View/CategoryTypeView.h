#pragma once

#include "Library/Constants/ProductEnumerations.h"

#include <QWidget>

namespace ui {
class Label;
}

// A warrant's category as a white pill with its short name in grey capitals. Configuring shows
// the badge.
class CategoryTypeView : public QWidget
{
    Q_OBJECT

public:
    explicit CategoryTypeView(QWidget* parent = nullptr);

    void configure(K::CategoryType categoryType);

    ui::Label* titleLabel();

private:
    ui::Label* titleLabel_ = nullptr;
};

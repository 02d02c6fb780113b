#pragma once

#include "Platform/Widgets/TextField.h"

// The slider cell's number field: its edit menu offers selecting and copying only.
class SliderTextField : public ui::TextField
{
    Q_OBJECT

public:
    explicit SliderTextField(QWidget* parent = nullptr);
};

#pragma once

#include "Library/UI/ReusableViews/ShadowButton.h"

// The button of the lists' filter bar and of the filter screens' button rows: the white shadowed
// button with its title in the brand font (regular 15, #141e55), centred.
class WarrantsFilterButton : public ShadowButton
{
    Q_OBJECT

public:
    explicit WarrantsFilterButton(QWidget* parent = nullptr);

    // Keeps the text as `title` and shows it as the title of the normal state.
    void setTitleText(const QString& text);
};

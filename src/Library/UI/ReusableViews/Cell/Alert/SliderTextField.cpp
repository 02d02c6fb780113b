/*
 * Switches cutting and pasting off at construction; the base field does the rest.
 */
#include "Library/UI/ReusableViews/Cell/Alert/SliderTextField.h"

SliderTextField::SliderTextField(QWidget* parent)
    : ui::TextField(parent)
{
    setCutAndPasteAllowed(false);
}

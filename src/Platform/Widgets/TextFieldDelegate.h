#pragma once

#include "Platform/Widgets/TextRange.h"

#include <QString>

namespace ui {

class TextField;

// Decides a TextField's edits and hears its editing events; every operation has a default.
class TextFieldDelegate
{
public:
    virtual ~TextFieldDelegate() = default;
    // Asked before each edit: the range of the current text to replace and its replacement
    // (empty for a deletion). True lets the field apply it; false leaves the text as it is
    // now (the delegate may have changed it itself).
    virtual bool shouldChangeCharacters(TextField&, const TextRange&, const QString&) { return true; }
    virtual void didBeginEditing(TextField&) { }
    virtual void didEndEditing(TextField&) { }
    // The return key; the answer is the delegate's to give, the field does nothing more.
    virtual bool shouldReturn(TextField&) { return true; }
};

} // namespace ui

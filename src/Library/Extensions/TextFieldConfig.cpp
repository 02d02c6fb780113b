/*
 * Holds a text field's settings and decides edits through the filter given at construction; the
 * static functions have that filter's signature, so either can be passed in.
 */
#include "Library/Extensions/TextFieldConfig.h"

TextFieldConfig::TextFieldConfig(QString placeholder, KeyboardType keyboardType, int maxLength,
                                 EditFilter onShouldChangeCharactersInRange)
    : placeholder_(std::move(placeholder))
    , keyboardType_(keyboardType)
    , maxLength_(maxLength)
    , onShouldChangeCharactersInRange_(std::move(onShouldChangeCharactersInRange))
{
}

bool TextFieldConfig::shouldChangeCharacters(const QString& currentText, Range range, const QString& replacement) const
{
    // An empty std::function tests false, so without a filter every edit passes; calling it would
    // throw.
    return !onShouldChangeCharactersInRange_ || onShouldChangeCharactersInRange_(currentText, range, replacement);
}

bool TextFieldConfig::phoneInputFilter(const QString& currentText, Range, const QString& replacement)
{
    if (replacement == QLatin1String(";") || replacement == QLatin1String(",")) {
        return false;
    }
    QString considered;
    if (replacement.isEmpty()) {
        considered = currentText.isEmpty() ? QString() : currentText.chopped(1);
    } else {
        considered = currentText.isEmpty() ? replacement : currentText;
    }
    // An insertion is judged by the text before it: at 20 characters one more passes, at 21 only a
    // deletion does, counted as 20.
    return considered.size() < 21;
}

bool TextFieldConfig::acceptAll(const QString&, Range, const QString&)
{
    return true;
}

#pragma once

#include <QString>

#include <functional>

// How a text field is set up and which edits it accepts. The text-field configuration of the UI
// kit applies it to a field and asks shouldChangeCharacters() before every edit.
class TextFieldConfig
{
public:
    enum class KeyboardType { default_, phonePad, emailAddress };

    // The characters an edit replaces, in UTF-16 units of the field's text.
    struct Range {
        qsizetype location = 0;
        qsizetype length = 0;
    };

    // Decides one edit: the field's current text, the range it replaces and the new text.
    using EditFilter = std::function<bool(const QString& currentText, Range range, const QString& replacement)>;

    TextFieldConfig(QString placeholder, KeyboardType keyboardType, int maxLength,
                    EditFilter onShouldChangeCharactersInRange);

    const QString& placeholder() const { return placeholder_; }
    KeyboardType keyboardType() const { return keyboardType_; }
    int maxLength() const { return maxLength_; }

    // Whether the edit may happen, as the edit filter says.
    bool shouldChangeCharacters(const QString& currentText, Range range, const QString& replacement) const;

    // The filter of the trader phone prompt: refuses ";" and ",", and any edit once the text
    // considered is longer than 20 characters.
    static bool phoneInputFilter(const QString& currentText, Range range, const QString& replacement);
    // Accepts every edit.
    static bool acceptAll(const QString& currentText, Range range, const QString& replacement);

private:
    QString placeholder_;
    KeyboardType keyboardType_;
    int maxLength_;
    EditFilter onShouldChangeCharactersInRange_;
};

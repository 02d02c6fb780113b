/*
 * Applies a configuration record to a text field. Edits are routed through a ConfigDelegate that
 * the field owns and that holds a copy of the record, while keyboard, placeholder and limit are
 * set once, so later changes to the caller's record have no effect until configure() runs again.
 */
#include "Library/UI/Extensions/TextFieldConfiguration.h"

#include "Library/Extensions/TextFieldConfig.h"
#include "Platform/Widgets/TextField.h"
#include "Platform/Widgets/TextFieldDelegate.h"

#include <QObject>

namespace {

const char kDelegateName[] = "textFieldConfig";

// Answers the field's edit hook with the record's edit filter; a child of the field.
class ConfigDelegate : public QObject, public ui::TextFieldDelegate
{
public:
    ConfigDelegate(const TextFieldConfig& config, ui::TextField* field)
        : QObject(field)
        , config_(config)
    {
        setObjectName(QString::fromLatin1(kDelegateName));
    }

    bool shouldChangeCharacters(ui::TextField& field, const ui::TextRange& range, const QString& replacement) override
    {
        return config_.shouldChangeCharacters(field.text(), { range.location, range.length }, replacement);
    }

private:
    TextFieldConfig config_;
};

ui::TextField::KeyboardType keyboard(TextFieldConfig::KeyboardType type)
{
    switch (type) {
    case TextFieldConfig::KeyboardType::phonePad: return ui::TextField::KeyboardType::phonePad;
    case TextFieldConfig::KeyboardType::emailAddress: return ui::TextField::KeyboardType::emailAddress;
    // The default type leaves the switch and gets the standard keyboard below.
    case TextFieldConfig::KeyboardType::default_: break;
    }
    return ui::TextField::KeyboardType::standard;
}

} // namespace

void configure(ui::TextField& field, const TextFieldConfig& config)
{
    // The old delegate is looked up before the new one exists, because both carry the same name.
    // It is deleted only after the field has switched over, so the field is not left pointing at a
    // destroyed delegate.
    auto* previous = field.findChild<ConfigDelegate*>(QString::fromLatin1(kDelegateName), Qt::FindDirectChildrenOnly);
    auto* delegate = new ConfigDelegate(config, &field);
    field.setDelegate(delegate);
    delete previous;
    field.setKeyboardType(keyboard(config.keyboardType()));
    field.setPlaceholderText(config.placeholder());
    field.setCharacterLimit(config.maxLength());
}

#pragma once

class TextFieldConfig;

namespace ui {
class TextField;
}

// Sets a field up from a configuration record: the record decides every edit (the field keeps its
// own copy of it, so the caller need not keep it alive), and the field takes its keyboard, its
// placeholder and its character limit, replacing any earlier configuration.
void configure(ui::TextField& field, const TextFieldConfig& config);

#pragma once

#include "Platform/Core/TextAttributes.h"

#include <QString>

// One rule of the text styler: the content of an element of this name takes these attributes.
struct XMLStyleRule {
    QString element;
    ui::TextAttributes attributes;
};

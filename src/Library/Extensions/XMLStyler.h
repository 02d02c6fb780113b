#pragma once

#include "Library/Extensions/XMLStyleRule.h"
#include "Platform/Core/AttributedString.h"

#include <vector>

// Styles a text by a few element names: "<bold>Price</bold>" shows "Price" with the attributes of
// the rule "bold". Only an element a rule names, opened and closed in order, is read as a tag; any
// other text, a tag-like one included, stays as it is, and no entity is decoded.
class XMLStyler
{
public:
    static ui::AttributedString style(const QString& text, const std::vector<XMLStyleRule>& rules);
};

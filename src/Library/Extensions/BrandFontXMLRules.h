#pragma once

#include "Library/Extensions/XMLStyleRule.h"

#include <vector>

// The styler's rules for the brand weights at a size: "black", "bold", "regular", "light" and
// "xlight", each giving its content the brand font of that weight.
std::vector<XMLStyleRule> brandFontXMLRules(double size);

/*
 * Builds one styling rule per brand weight, pairing an element name with the font that brandFont
 * returns for the size. Where the brand typeface is not installed, the rules therefore carry
 * system fonts.
 */
#include "Library/Extensions/BrandFontXMLRules.h"

#include "Library/Extensions/BrandFont.h"

std::vector<XMLStyleRule> brandFontXMLRules(double size)
{
    // The rules come out in this order. The names are the markup's element names, so "xlight" is
    // all lower case, unlike the font style "XLight".
    const std::pair<const char*, BrandFontWeight> weights[] = {
        { "black", BrandFontWeight::black },     { "bold", BrandFontWeight::bold },
        { "regular", BrandFontWeight::regular }, { "light", BrandFontWeight::light },
        { "xlight", BrandFontWeight::xLight },
    };
    std::vector<XMLStyleRule> rules;
    for (const auto& [element, weight] : weights) {
        ui::TextAttributes attributes;
        attributes.font = brandFont(size, weight);
        rules.push_back(XMLStyleRule { QString::fromLatin1(element), attributes });
    }
    return rules;
}

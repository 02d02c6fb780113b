/*
 * Checks how a parameter row's view model composes its value text and when two view models are
 * equal. The first test runs one-line and two-line values through attributedValue and takes the
 * runs of the result apart: the first line carries the attributes set by the caller, the second a
 * fixed small grey style. The second test shows that equality follows the instance and its copies,
 * not the content.
 */
#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCellViewModel.h"
#include "Library/Extensions/BrandFont.h"

#include <gtest/gtest.h>

namespace {

using K::WarrantDetails::ParameterType;

TEST(DetailsParameterCellViewModel, ValueLinesAndTheirAttributes)
{
    ui::TextAttributes underlined;
    underlined.underline = true;
    const QColor grey(0x4c, 0x4c, 0x4c);
    const struct {
        const char* name;
        std::optional<QString> extraValue;
        std::optional<ui::TextAttributes> valueAttributes;
        const char* text;
    } cases[] = {
        { "one line", std::nullopt, std::nullopt, "12.50" },
        { "two lines", QStringLiteral("+2.00%"), std::nullopt, "12.50\n+2.00%" },
        { "underlined first line", QStringLiteral("+2.00%"), underlined, "12.50\n+2.00%" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DetailsParameterCellViewModel viewModel({ ParameterType::closing, QStringLiteral("12.50"), c.extraValue });
        EXPECT_FALSE(viewModel.isTopWarrants);
        viewModel.valueAttributes = c.valueAttributes;
        const ui::AttributedString value = viewModel.attributedValue();
        EXPECT_EQ(value.text(), QLatin1String(c.text));
        // One run per line, so the caller's attributes for the first line cannot spill into the
        // second.
        ASSERT_EQ(value.runs().size(), c.extraValue ? 2u : 1u);
        const ui::AttributedString::Run& first = value.runs()[0];
        // "12.50" has five characters, so the line break is not part of this run.
        EXPECT_EQ(first.length, 5);
        EXPECT_EQ(first.attributes.underline, c.valueAttributes.has_value());
        // Without attributes of its own the first line takes the label's font and colour.
        EXPECT_FALSE(first.attributes.font || first.attributes.color);
        if (c.extraValue) {
            const ui::AttributedString::Run& second = value.runs()[1];
            // The run must reach the end of the text: 5 + 1 + 6 = 12 characters for "12.50", the
            // break and "+2.00%".
            EXPECT_EQ(second.start + second.length, value.text().size());
            EXPECT_FALSE(second.attributes.underline);
            EXPECT_EQ(second.attributes.font, brandFont(12, BrandFontWeight::regular));
            EXPECT_EQ(second.attributes.color, grey);
        }
    }
}

TEST(DetailsParameterCellViewModel, EqualOnlyToItself)
{
    const DetailsParameterModel item { ParameterType::valor, QStringLiteral("1234567"), std::nullopt };
    DetailsParameterCellViewModel first(item);
    const DetailsParameterCellViewModel second(item);
    EXPECT_FALSE(first == second);
    const DetailsParameterCellViewModel copy = first;
    // After these changes the two hold different content, yet must still be equal, because the
    // copy took over the identity of the first.
    first.item.value = QStringLiteral("7654321");
    first.item.extraValue.reset();
    EXPECT_TRUE(first == copy);
}

} // namespace

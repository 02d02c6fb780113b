/*
 * Checks what configure does to a text field: it sets the placeholder and keyboard type, lets the
 * record's filter refuse edits, and cuts the text to a maximum length. The filter judges an edit
 * first; what it lets through goes in, and the surplus is then removed from the end of the text.
 * Length counts characters as the user sees them, so an emoji made of several units goes or stays
 * as a whole. Input comes through key clicks and the clipboard, so it takes the same path as a
 * user's.
 */
#include "Library/UI/Extensions/TextFieldConfiguration.h"
#include "Library/Extensions/TextFieldConfig.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/TextField.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace {

// A thumb with a skin tone: two code points, four UTF-16 units, one character as the user sees it.
const QString kThumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");

// Accepts any character, so in the tests that use it only the length limit can change the text.
TextFieldConfig limitedTo(int maxLength)
{
    return TextFieldConfig(QStringLiteral("Phone number"), TextFieldConfig::KeyboardType::phonePad, maxLength,
                           &TextFieldConfig::acceptAll);
}

// Pastes through the application's clipboard, overwriting what it held. The text arrives as one
// edit, whereas keyClicks makes one edit for each character.
void paste(ui::TextField& field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keySequence(&field, QKeySequence::Paste);
}

class TextFieldLimit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        field.resize(300, 40);
        field.show();
    }

    ui::TextField field;
};

TEST_F(TextFieldLimit, PastedAndTypedTextIsCutToTheLimit)
{
    configure(field, limitedTo(20));
    paste(field, QStringLiteral("1234567890123456789012345"));
    EXPECT_EQ(field.text(), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(field.cursorPosition(), 20) << "the cursor after the paste, clamped to the text";

    QTest::keyClicks(&field, QStringLiteral("9"));
    EXPECT_EQ(field.text(), QStringLiteral("12345678901234567890")) << "a 21st character goes again at once";
}

TEST_F(TextFieldLimit, CountsCharactersAsTheUserSeesThem)
{
    configure(field, limitedTo(20));
    QString twenty;
    for (int i = 0; i < 20; ++i) {
        twenty += kThumb;
    }
    paste(field, twenty);
    EXPECT_EQ(field.text(), twenty) << "20 emoji are 20 characters, not 80 units";

    paste(field, kThumb);
    EXPECT_EQ(field.text(), twenty) << "an emoji added at the end disappears again";

    field.setCursorPosition(0);
    QTest::keyClicks(&field, QStringLiteral("a"));
    // The text is briefly 21 characters long. One thumb of four units goes from the end, which
    // leaves the letter and 19 thumbs, or 76 units.
    EXPECT_EQ(field.text(), QStringLiteral("a") + twenty.left(19 * kThumb.size()))
        << "a character added in front pushes the last emoji out whole";
    EXPECT_EQ(field.cursorPosition(), 1) << "the cursor stays where the edit left it";
}

TEST_F(TextFieldLimit, SelectionIsPutBackClampedToTheText)
{
    configure(field, limitedTo(5));
    paste(field, QStringLiteral("abcd"));
    field.setSelection(1, 2);
    // Replacing "bc" gives "aXYZWd", six characters, and the limit of 5 takes the "d". The cursor
    // stood at 5 after the paste, which is still within the text.
    paste(field, QStringLiteral("XYZW"));
    EXPECT_EQ(field.text(), QStringLiteral("aXYZW"));
    EXPECT_EQ(field.cursorPosition(), 5);
}

TEST_F(TextFieldLimit, LimitOfZeroEmptiesTheFieldAfterEveryChange)
{
    // Zero is a real limit here and does not mean unlimited.
    configure(field, limitedTo(0));
    QTest::keyClicks(&field, QStringLiteral("12"));
    EXPECT_TRUE(field.text().isEmpty());
    paste(field, QStringLiteral("345"));
    EXPECT_TRUE(field.text().isEmpty());
}

TEST_F(TextFieldLimit, UnconfiguredFieldIsNeverCut)
{
    // The largest qint64 stands for no limit on a field that was not configured.
    EXPECT_EQ(field.characterLimit(), std::numeric_limits<qint64>::max());
    const QString longText(300, QLatin1Char('7'));
    paste(field, longText);
    EXPECT_EQ(field.text(), longText);
}

TEST_F(TextFieldLimit, TheRecordDecidesEditsAndALaterConfigurationReplacesIt)
{
    configure(field,
              TextFieldConfig(QStringLiteral("Phone number"), TextFieldConfig::KeyboardType::phonePad, 20,
                              &TextFieldConfig::phoneInputFilter));
    EXPECT_EQ(field.placeholderText(), QStringLiteral("Phone number"));
    EXPECT_EQ(field.keyboardType(), ui::TextField::KeyboardType::phonePad);
    QTest::keyClicks(&field, QStringLiteral("41;,79"));
    EXPECT_EQ(field.text(), QStringLiteral("4179")) << "the record refuses ';' and ','";

    configure(field,
              TextFieldConfig(QStringLiteral("E-mail"), TextFieldConfig::KeyboardType::emailAddress, 6,
                              &TextFieldConfig::acceptAll));
    EXPECT_EQ(field.keyboardType(), ui::TextField::KeyboardType::emailAddress);
    // The text from before stays and counts toward the new limit: 4 characters plus ";," make 6,
    // and the "x" is cut. The earlier filter no longer applies, or ";" and "," would have been
    // refused.
    QTest::keyClicks(&field, QStringLiteral(";,x"));
    EXPECT_EQ(field.text(), QStringLiteral("4179;,"));
    EXPECT_EQ(field.characterLimit(), 6);
}

TEST(AlertTextField, ConfiguredInTheAlertsHandler)
{
    auto alert = std::make_unique<ui::AlertController>(QStringLiteral("Trader"), QStringLiteral("Your number"));
    const TextFieldConfig config(QStringLiteral("Phone number"), TextFieldConfig::KeyboardType::phonePad, 20,
                                 &TextFieldConfig::phoneInputFilter);
    alert->addTextField([&config](ui::TextField* field) { configure(*field, config); });
    ASSERT_EQ(alert->textFields().size(), 1);
    ui::TextField* field = alert->textFields().first();
    // The alert itself is not presented in this test, so its field is shown alone before it gets
    // key events.
    field->show();

    EXPECT_EQ(field->placeholderText(), QStringLiteral("Phone number"));
    EXPECT_EQ(field->keyboardType(), ui::TextField::KeyboardType::phonePad);
    QTest::keyClicks(field, QStringLiteral("+41 79,123 45 67 89 00 11"));
    // The refused comma does not count toward the limit. The text up to the first 0 of "00" makes
    // 20 characters, and each one typed after that is removed again.
    EXPECT_EQ(field->text(), QStringLiteral("+41 79123 45 67 89 0"));
}

} // namespace

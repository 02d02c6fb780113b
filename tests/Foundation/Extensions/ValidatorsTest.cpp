#include "Library/Extensions/EmailValidator.h"
#include "Library/Extensions/PhoneNumberValidator.h"

#include <gtest/gtest.h>

namespace {

TEST(EmailValidator, AcceptsOnlyWholeAddresses)
{
    const std::pair<const char*, bool> cases[] = {
        { "jane.doe@example.com", true },
        { "a+b_c%d-e@mail.example.ch", true },
        { "x@y.io", true },
        { "jane@example.c", false },       // one-letter ending
        { "jane@example", false },         // no dot after the at sign
        { "jane doe@example.com", false }, // a space
        { "jane@example.com ", false },
        { "@example.com", false },
        { "", false },
        { "jane@@example.com", false },
        { "jane@example.c0m", false },
    };
    const EmailValidator validator;
    for (const auto& [text, valid] : cases) {
        const auto error = validator.validate(QString::fromUtf8(text));
        EXPECT_EQ(!error.has_value(), valid) << text;
        if (error) {
            EXPECT_EQ(error->code(), 101) << text;
        }
    }
}

TEST(PhoneNumberValidator, AcceptsOnlyDialCharacters)
{
    const std::pair<const char*, bool> cases[] = {
        { "", true },
        { "+41441234567", true },
        { "*#0123456789#*", true },
        { "+41 44 123 45 67", false },
        { "044-123-45-67", false },
        { "(044)1234567", false },
        { "\xEF\xBC\x91", false }, // a full-width digit
    };
    const PhoneNumberValidator validator;
    for (const auto& [text, valid] : cases) {
        const auto error = validator.validate(QString::fromUtf8(text));
        EXPECT_EQ(!error.has_value(), valid) << text;
        if (error) {
            EXPECT_EQ(error->errorConstant(), K::ErrorsConstant::invalidPhoneNumber) << text;
        }
    }
}

} // namespace

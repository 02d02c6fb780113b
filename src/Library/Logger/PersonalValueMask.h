#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>
#include <vector>

// Masks the user's own e-mail addresses and phone numbers by value, in whatever form a text
// carries them.
//
// E-mail address: the address in any letter case, also percent-encoded ("%40" for "@", as in a
// form or a query), and not as part of a longer address.
//
// Phone number: the same digits, whatever the separators between them (blanks, ".", "-", "/",
// parentheses; at most two in a row) and whatever the prefix. Both the stored number and every
// number in the text are reduced to the country code (when written internationally, with "+",
// "%2B" or "00") and the national number without its trunk "0" ("+41 (0)44 ...", "0041 44 ...",
// "044 ..." and "44 ..." all give 44...). A number in the text matches when its national
// number equals the stored one and, when both name a country, the countries agree; a bare run of
// digits also matches when it is the stored country code followed by the national number
// ("41441234567"). A stored number with fewer than six national digits masks nothing (it would
// match unrelated numbers).
class PersonalValueMask
{
public:
    void setValues(const QStringList& emails, const QStringList& phones);
    bool isEmpty() const { return emails_.isEmpty() && phones_.empty(); }

    // Replaces every appearance with "<redacted>".
    void apply(QString& text) const;
    // Whether apply() may change the ASCII text: false only when no stored address appears in it
    // (case aside) and no run of digits and separators holds a stored national number.
    bool mayChange(QByteArrayView asciiText) const;

    // The length of the country calling code at the start of international digits (1 to 3),
    // 0 when the digits start with 0 or are too short.
    static int countryCodeLength(QStringView digits);

private:
    struct Number {
        QString countryCode; // empty: stored without one
        QString national;    // without the trunk "0"
        bool bare = false;   // digits only, no prefix: may hold the country code
    };
    // Reduces a written number; false when it names no valid country or has no digits.
    static bool parse(QStringView written, Number& number);
    bool matches(QStringView written) const;
    void applyPhones(QString& text) const;
    void applyEmails(QString& text) const;

    QStringList emails_;                         // each address as given and percent-encoded
    std::vector<std::string> foldedAsciiEmails_; // those of emails_ that can appear in ASCII text, case-folded
    std::vector<std::string> nationalDigits_;    // the national numbers of phones_
    std::vector<Number> phones_;
    qsizetype shortestNational_ = 0;
    qsizetype longestDigits_ = 0;
};

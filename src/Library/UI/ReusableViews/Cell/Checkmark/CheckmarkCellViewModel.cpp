/*
 * Gives each view model a random identity at creation and judges the case of its title by
 * comparing two counts of grapheme clusters: the upper-case ones, and those left once the blanks
 * are removed.
 */
#include "Library/UI/ReusableViews/Cell/Checkmark/CheckmarkCellViewModel.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <QUuid>

#include <unicode/uchar.h>

namespace {

bool isUppercaseCharacter(QStringView character)
{
    const QList<uint> codePoints = character.toUcs4();
    if (codePoints.size() == 1) {
        return u_isUUppercase(UChar32(codePoints.front()));
    }
    const QString text = character.toString();
    // The second test rejects text without case, such as an emoji sequence, which upper-casing
    // leaves unchanged too.
    return text.toUpper() == text && text.toLower() != text;
}

// Calls the function with each grapheme cluster of the text, in order.
template<typename Function>
void forEachCharacter(const QString& text, Function function)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        // The finder returns -1 when it has no further boundary; taking the rest of the text then
        // makes sure the loop ends.
        if (end <= start) {
            end = text.size();
        }
        function(QStringView(text).mid(start, end - start));
        start = end;
    }
}

} // namespace

CheckmarkCellViewModel::CheckmarkCellViewModel(Item value)
    : item(std::move(value))
    , equatableUuid(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
}

bool CheckmarkCellViewModel::isTitleUppercased() const
{
    qsizetype uppercase = 0;
    forEachCharacter(item.title, [&](QStringView character) {
        if (isUppercaseCharacter(character)) {
            ++uppercase;
        }
    });
    // "TOP 10" has 3 upper-case characters but 5 without the blank, so digits make the answer
    // false. Only the plain space is removed; a tab still counts.
    qsizetype withoutBlanks = 0;
    forEachCharacter(QString(item.title).remove(QLatin1Char(' ')), [&](QStringView) { ++withoutBlanks; });
    return uppercase == withoutBlanks;
}

#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

// One run of styled text: a piece of text with its font and colour. A styled text is the list
// of its runs in reading order, shown as plain text (never interpreted as markup).
struct TextRun
{
    QString text;
    QFont font;
    QColor color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

using StyledText = std::vector<TextRun>;

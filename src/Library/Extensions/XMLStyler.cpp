/*
 * Scans the text from left to right and appends plain runs and styled element contents in turn.
 * Content is appended whole, so tags nested inside it stay visible as text.
 */
#include "Library/Extensions/XMLStyler.h"

namespace {

QString openTag(const QString& element)
{
    return QLatin1Char('<') + element + QLatin1Char('>');
}

QString closeTag(const QString& element)
{
    return QStringLiteral("</") + element + QLatin1Char('>');
}

} // namespace

ui::AttributedString XMLStyler::style(const QString& text, const std::vector<XMLStyleRule>& rules)
{
    ui::AttributedString styled;
    qsizetype plainFrom = 0;
    qsizetype at = text.indexOf(QLatin1Char('<'));
    while (at >= 0) {
        const XMLStyleRule* matched = nullptr;
        qsizetype contentEnd = -1;
        for (const XMLStyleRule& rule : rules) {
            const QString open = openTag(rule.element);
            // Without the empty-name check, such a rule would match a literal "<>".
            if (!rule.element.isEmpty() && QStringView(text).mid(at).startsWith(open)) {
                contentEnd = text.indexOf(closeTag(rule.element), at + open.size());
                if (contentEnd >= 0) {
                    matched = &rule;
                    break;
                }
            }
        }
        if (!matched) {
            // plainFrom stays put, so this "<" goes out with the next plain run.
            at = text.indexOf(QLatin1Char('<'), at + 1);
            continue;
        }
        styled.append(text.mid(plainFrom, at - plainFrom));
        // The 2 counts "<" and ">", the 3 below "</" and ">": in "<b>Hi</b>!" content starts at 3
        // and ends at 5, and plain text resumes at 9.
        const qsizetype contentStart = at + matched->element.size() + 2;
        styled.append(text.mid(contentStart, contentEnd - contentStart), matched->attributes);
        plainFrom = contentEnd + matched->element.size() + 3;
        at = text.indexOf(QLatin1Char('<'), plainFrom);
    }
    styled.append(text.mid(plainFrom));
    return styled;
}

// Server markup written again from the allowlist before a view lays it out. The input is the
// markup as UTF-8 (what is no UTF-8 is replaced, as the view's reader does).
//
// What must hold for every markup:
// - the plain text shown instead is no longer than its cut, and no run of combining marks in it
//   is longer than the cut of the runs;
// - markup written again, read back by the parser, holds only the allowlisted elements (and those
//   the parser adds itself: html, head, body, tbody), attributes and style properties, links to
//   http, https, tel and mailto addresses and pictures of the application's resources only, no
//   run of combining marks past the cut;
// - written again a second time, it does not change (so it is within the limits, too);
// - laid out by the text engine at the promotion page's width (nothing loaded), it takes no more
//   than 100 ms, or, in this instrumented build, ten times a plain paragraph of 32 KiB (measured
//   a second time when it does not: the first use of a script's fallback font loads the font).

#include "FuzzEnvironment.h"

#include "Platform/Core/ServerMarkup.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

#include <gumbo.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using ui::ServerMarkup;

// The view's document, loading nothing.
class UnloadedDocument : public QTextDocument
{
protected:
    QVariant loadResource(int type, const QUrl&) override
    {
        if (type != QTextDocument::ImageResource) {
            return QString();
        }
        QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
        nothing.fill(Qt::transparent);
        return nothing;
    }
};

double layoutMs(const QString& html, bool plain)
{
    UnloadedDocument document;
    document.setUndoRedoEnabled(false);
    QElapsedTimer timer;
    timer.start();
    if (plain) {
        document.setPlainText(html);
    } else {
        document.setHtml(html);
    }
    document.setTextWidth(343);
    (void)document.size();
    return double(timer.nsecsElapsed()) / 1e6;
}

double plainParagraphMs = 0;

bool isOneOf(const char* name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [name](const char* n) { return std::strcmp(name, n) == 0; });
}

bool hasLongMarkRun(const QString& text)
{
    int marks = 0;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing || QChar::combiningClass(c) != 0;
        marks = mark ? marks + 1 : 0;
        if (marks > ServerMarkup::kMaxCombiningMarks) {
            return true;
        }
    }
    return false;
}

bool isAllowedStyle(const QString& style)
{
    for (const QString& declaration : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString property = declaration.section(QLatin1Char(':'), 0, 0);
        if (!isOneOf(property.toUtf8().constData(),
                     { "color", "background-color", "font-weight", "font-style", "font-size", "text-decoration",
                       "text-align" })
            || declaration.contains(QLatin1Char('(')) || declaration.contains(QLatin1Char('\\'))) {
            return false;
        }
    }
    return true;
}

bool isAllowedAttribute(GumboTag tag, const GumboAttribute& attribute)
{
    const char* name = attribute.name;
    const QString value = QString::fromUtf8(attribute.value);
    if (std::strcmp(name, "style") == 0) {
        return isAllowedStyle(value);
    }
    switch (tag) {
    case GUMBO_TAG_A: {
        const QString scheme = QUrl(value).scheme();
        return std::strcmp(name, "href") == 0
            && isOneOf(scheme.toUtf8().constData(), { "http", "https", "tel", "mailto" });
    }
    case GUMBO_TAG_IMG:
        return (std::strcmp(name, "src") == 0
                && (value.startsWith(QLatin1String("qrc:/")) || value.startsWith(QLatin1String(":/"))))
            || isOneOf(name, { "width", "height" });
    case GUMBO_TAG_TABLE: return isOneOf(name, { "border", "cellpadding", "cellspacing" });
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH: return isOneOf(name, { "colspan", "rowspan", "align" });
    case GUMBO_TAG_P:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_PRE: return std::strcmp(name, "align") == 0;
    default: return false;
    }
}

bool isAllowedElement(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_HTML:
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_BODY:
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_P:
    case GUMBO_TAG_BR:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_B:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_I:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_U:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SUB:
    case GUMBO_TAG_SUP:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_A:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH: return true;
    default: return false;
    }
}

// The finding in the markup read back by the parser, or none.
const char* findingIn(const QString& markup)
{
    const QByteArray utf8 = markup.toUtf8();
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), std::size_t(utf8.size()));
    const char* finding = nullptr;
    std::vector<const GumboNode*> pending { output->document };
    while (!pending.empty() && !finding) {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
            if (hasLongMarkRun(QString::fromUtf8(node->v.text.text))) {
                finding = "combining marks past the cut in the markup";
            }
            continue;
        }
        if (node->type == GUMBO_NODE_COMMENT || node->type == GUMBO_NODE_CDATA) {
            finding = "a comment or CDATA in the markup";
            continue;
        }
        const GumboVector& children = node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children
                                                                        : node->v.element.children;
        if (node->type != GUMBO_NODE_DOCUMENT) {
            const GumboElement& element = node->v.element;
            if (element.tag_namespace != GUMBO_NAMESPACE_HTML || !isAllowedElement(element.tag)) {
                finding = "an element outside the allowlist";
            }
            for (unsigned int i = 0; i < element.attributes.length && !finding; ++i) {
                if (!isAllowedAttribute(element.tag, *static_cast<const GumboAttribute*>(element.attributes.data[i]))) {
                    finding = "an attribute, style, link or picture outside the allowlist";
                }
            }
        }
        for (unsigned int i = 0; i < children.length; ++i) {
            pending.push_back(static_cast<const GumboNode*>(children.data[i]));
        }
    }
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return finding;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The text engine takes its fonts from the window system's application.
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    (void)application;
    FuzzEnvironment::setUp(argc, argv);
    const QString paragraph
        = QStringLiteral("Lorem ipsum dolor sit amet. ").repeated(ServerMarkup::kMaxCharacters / 28);
    plainParagraphMs = layoutMs(paragraph, true);
    plainParagraphMs = std::min(plainParagraphMs, layoutMs(paragraph, true));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = QString::fromUtf8(FuzzEnvironment::bytes(data, size));
    const QString plain = ServerMarkup::plainText(html);
    FuzzEnvironment::check(plain.size() <= ServerMarkup::kMaxPlainCharacters + 1,
                           "the plain text is longer than its cut");
    FuzzEnvironment::check(!hasLongMarkRun(plain), "combining marks past the cut in the plain text");
    if (const std::optional<QString> markup = ServerMarkup::sanitized(html)) {
        if (const char* finding = findingIn(*markup)) {
            FuzzEnvironment::check(false, finding);
        }
        FuzzEnvironment::check(ServerMarkup::sanitized(*markup) == markup, "writing the markup again changes it");
        // The first use of a script's fallback font loads it; a slow layout is measured again.
        const auto fast = [](double ms) { return ms <= 100 || ms <= 10 * plainParagraphMs; };
        FuzzEnvironment::check(fast(layoutMs(*markup, false)) || fast(layoutMs(*markup, false)),
                               "laying out the markup takes too long");
    }
    FuzzEnvironment::endInput();
    return 0;
}

#include "Controllers/Debug/Logs/UserInterface/View/View/TextVC.h"

#include "Platform/Core/SystemFont.h"
#include "Platform/Widgets/BarButtonItem.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationBarAppearance.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/ViewLook.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr int kLinesPerParagraph = 8;

// A reply's entry in the log is up to a megabyte of JSON without a blank. The layout that wraps at
// word boundaries looks for the end of the word again for every line on screen, so such a line
// would take the main thread for minutes: a text that holds one wraps anywhere. A line this long
// is also a paragraph of its own, laid out only when it comes on screen.
constexpr qsizetype kLongestWord = 2000;
const char* const kLongRunProperty = "holdsLongRun";

// A paragraph on screen is laid out whole, and a reply's entry of a megabyte as the log's last line
// held the main thread five seconds when the view opened on it. A longer line is shown in
// paragraphs of this many characters; all but its first are marked as its continuation, and a copy
// joins them again without a line feed.
constexpr qsizetype kLongLinePiece = 2000;
constexpr int kContinuesLine = 1;

bool holdsLongRun(const QString& text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWord) {
            return true;
        }
    }
    return false;
}

// Fills the empty document with the text, its lines in paragraphs of kLinesPerParagraph (a long
// line in one of its own), the lines of a paragraph parted by line separators. The document's cost
// grows with its paragraphs, and a full log has a hundred thousand lines and more, while the main
// thread lays out every paragraph on screen whole; a line separator breaks the line on screen as a
// line feed does, and the document's plain text, a selection and a copy give line feeds for both.
// One paragraph at a time, so that the text is not copied whole.
void fillInParagraphs(QTextDocument* document, const QString& text)
{
    const bool undoRedo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    QString paragraph;
    qsizetype start = 0;
    int lines = 0;
    // The paragraph so far ends at the line feed at `end`, which parts it from the next.
    const auto endParagraph = [&](qsizetype end) {
        paragraph = text.mid(start, end - start);
        paragraph.replace(QLatin1Char('\n'), QChar::LineSeparator);
        cursor.insertText(paragraph);
        cursor.insertBlock();
        start = end + 1;
        lines = 0;
    };
    // A long line, from `start` to the line feed at `end` (or the text's end), in pieces.
    const auto endLongLine = [&](qsizetype end) {
        while (end - start > kLongLinePiece) {
            qsizetype cut = start + kLongLinePiece;
            if (text.at(cut).isLowSurrogate()) {
                --cut;
            }
            cursor.insertText(QStringView(text).sliced(start, cut - start).toString());
            cursor.insertBlock();
            cursor.block().setUserState(kContinuesLine);
            start = cut;
        }
    };
    qsizetype lineStart = 0;
    for (qsizetype at = text.indexOf(QLatin1Char('\n')); at >= 0; at = text.indexOf(QLatin1Char('\n'), at + 1)) {
        if (at - lineStart > kLongestWord) {
            if (start < lineStart) {
                endParagraph(lineStart - 1);
            }
            endLongLine(at);
            endParagraph(at);
        } else if (++lines == kLinesPerParagraph) {
            endParagraph(at);
        }
        lineStart = at + 1;
    }
    if (text.size() - lineStart > kLongestWord) {
        if (start < lineStart) {
            endParagraph(lineStart - 1);
        }
        endLongLine(text.size());
    }
    paragraph = text.mid(start);
    paragraph.replace(QLatin1Char('\n'), QChar::LineSeparator);
    cursor.insertText(paragraph);
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undoRedo);
}

// The text view. It takes its document once it has its first real size, which comes after the
// screen has set it up (when the navigation controller places the page), since the plain-text
// layout lays out every paragraph again on each change of width. Then it shows the end. The
// layout of a paragraph waits until it is on screen or the scroll passes it, so the main thread
// spends little on a long text whose document was made elsewhere.
class LogTextView : public QPlainTextEdit
{
public:
    LogTextView(std::function<std::unique_ptr<QTextDocument>()> document, std::function<void()> filled, QWidget* parent)
        : QPlainTextEdit(parent)
        , document_(std::move(document))
        , filled_(std::move(filled))
    {
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QPlainTextEdit::resizeEvent(event);
        if (filled_ && !event->size().isEmpty()) {
            const auto filled = std::move(filled_);
            filled_ = nullptr;
            QTextDocument* document = std::exchange(document_, nullptr)().release();
            document->setParent(this);
            // Each of these passes over every paragraph; makeDocument() has done them already.
            if (document->defaultFont() != font()) {
                document->setDefaultFont(font());
            }
            if (document->property(kLongRunProperty).toBool()) {
                setWordWrapMode(QTextOption::WrapAnywhere);
            }
            setDocument(document);
            filled();
        }
    }

    // The selection's text with a line feed between lines only: the pieces of a long line join.
    QMimeData* createMimeDataFromSelection() const override
    {
        const QTextCursor selection = textCursor();
        QString copied;
        const int from = selection.selectionStart();
        const int to = selection.selectionEnd();
        for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
             block = block.next()) {
            if (block.position() > from && block.userState() != kContinuesLine) {
                copied += QLatin1Char('\n');
            }
            const int begin = std::max(from, block.position()) - block.position();
            const int end = std::min(to, block.position() + block.length() - 1) - block.position();
            copied += QStringView(block.text()).sliced(begin, std::max(0, end - begin));
        }
        copied.replace(QChar::LineSeparator, QLatin1Char('\n'));
        auto* mime = new QMimeData();
        mime->setText(copied);
        return mime;
    }

private:
    std::function<std::unique_ptr<QTextDocument>()> document_;
    std::function<void()> filled_;
};

} // namespace

TextVC::TextVC(QString text, std::unique_ptr<QTextDocument> document, QObject* parent)
    : ui::ViewController(parent)
    , text_(std::move(text))
    , document_(std::move(document))
{
}

std::unique_ptr<QTextDocument> TextVC::makeDocument(const QString& text)
{
    auto document = std::make_unique<QTextDocument>();
    fillInParagraphs(document.get(), text);
    const bool longRun = holdsLongRun(text);
    document->setProperty(kLongRunProperty, longRun);
    // Set up as the text view shows it, here rather than on the main thread, since each of these
    // steps passes over every paragraph: the view's font and wrapping, the plain-text layout, and a
    // text layout for each paragraph, which the view clears on its first layout.
    document->setDefaultFont(textFont());
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        block.layout();
    }
    if (QCoreApplication* application = QCoreApplication::instance();
        application != nullptr && document->thread() != application->thread()) {
        document->moveToThread(application->thread());
    }
    return document;
}

TextVC::~TextVC() = default;

QFont TextVC::textFont()
{
    return SystemFont::font(14, QFont::Normal);
}

void TextVC::loadView()
{
    auto* root = new QWidget();
    ui::ViewLook::of(root)->setBackgroundColor(Qt::white);
    setView(root);
}

ui::Button* TextVC::makeBarButton(const QString& title, void (TextVC::*action)())
{
    // A plain bar item: its title in the bars' tint, like the back button beside it.
    const QColor tint = ui::NavigationBarAppearance::defaultAppearance().tintColor;
    QColor pressed = tint;
    pressed.setAlphaF(0.5);
    auto* button = new ui::Button();
    button->setTitle(title);
    button->setTitleColor(tint);
    button->setTitleColor(pressed, ui::Button::State::highlighted);
    button->setFont(SystemFont::font(17, QFont::Normal));
    button->setFixedSize(44, 44);
    connect(button, &QAbstractButton::clicked, this, action);
    return button;
}

void TextVC::viewDidLoad()
{
    setTitle(QStringLiteral("Logs"));
    scrollDownButton_ = makeBarButton(QString(QChar(0x2B07)), &TextVC::scrollDown);
    scrollUpButton_ = makeBarButton(QString(QChar(0x2B06)), &TextVC::scrollUp);
    navigationItem()->setRightBarButtonItems(
        { ui::BarButtonItem(scrollDownButton_), ui::BarButtonItem(scrollUpButton_) });

    QPointer<TextVC> weakSelf(this);
    textView_ = new LogTextView(
        [weakSelf]() -> std::unique_ptr<QTextDocument> {
            if (!weakSelf) {
                return makeDocument(QString());
            }
            return weakSelf->document_ ? std::move(weakSelf->document_) : makeDocument(weakSelf->text_);
        },
        [weakSelf] {
            if (weakSelf) {
                weakSelf->scrollDown();
            }
        },
        view());
    textView_->setFont(textFont());
    textView_->setReadOnly(true);
    textView_->setFrameShape(QFrame::NoFrame);
    textView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::Layout::pinEdges(textView_, view());
    scrollDown();
}

void TextVC::scrollDown()
{
    if (!textView_ || textView_->document()->isEmpty()) {
        return;
    }
    QTextCursor end = textView_->textCursor();
    end.movePosition(QTextCursor::End);
    textView_->setTextCursor(end);
    textView_->ensureCursorVisible();
}

void TextVC::scrollUp()
{
    if (!textView_) {
        return;
    }
    QTextCursor start = textView_->textCursor();
    start.movePosition(QTextCursor::Start);
    textView_->setTextCursor(start);
    textView_->ensureCursorVisible();
}

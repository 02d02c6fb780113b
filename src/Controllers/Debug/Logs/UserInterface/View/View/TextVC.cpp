#include "Controllers/Debug/Logs/UserInterface/View/View/TextVC.h"

#include "Platform/Core/SystemFont.h"
#include "Platform/Widgets/BarButtonItem.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationBarAppearance.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/ViewLook.h"

#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QWidget>

namespace {

// The text view. Its first real size comes after the screen has set it up (when the navigation
// controller places the page): the request to show the end is made again then.
class LogTextView : public QPlainTextEdit
{
public:
    explicit LogTextView(std::function<void()> firstSized, QWidget* parent)
        : QPlainTextEdit(parent)
        , firstSized_(std::move(firstSized))
    {
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QPlainTextEdit::resizeEvent(event);
        if (firstSized_ && !event->size().isEmpty()) {
            const auto sized = std::move(firstSized_);
            firstSized_ = nullptr;
            sized();
        }
    }

private:
    std::function<void()> firstSized_;
};

} // namespace

TextVC::TextVC(QString text, QObject* parent)
    : ui::ViewController(parent)
    , text_(std::move(text))
{
}

TextVC::~TextVC() = default;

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
        [weakSelf] {
            if (weakSelf) {
                weakSelf->scrollDown();
            }
        },
        view());
    textView_->setFont(SystemFont::font(14, QFont::Normal));
    textView_->setReadOnly(true);
    textView_->setFrameShape(QFrame::NoFrame);
    textView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textView_->setPlainText(text_);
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

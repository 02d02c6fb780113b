/*
 * Puts user edits of a line edit before a delegate, limits their length in visible characters, and
 * draws its own background, border and side views. Ordinary keys and the clear button go through
 * replace(), which asks first and then calls apply(). Other edits have already happened when
 * onEditedElsewhere() sees them, so it reconstructs the change and undoes it on refusal. The
 * applying_ flag tells the two paths apart, while lastText_ and lastCursor_ hold the state before
 * an edit. Editing is tracked separately from focus, so it can outlast a passing popup.
 */
#include "Platform/Widgets/TextField.h"

#include "Platform/Widgets/KeyboardObserver.h"
#include "Platform/Widgets/TextFieldDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QToolButton>

namespace ui {

namespace {
constexpr int kClearButtonWidth = 24;

// The length of the character (one or two UTF-16 units) that ends at `end`.
int lengthOfCharacterBefore(const QString& text, int end)
{
    // In a text of one letter followed by an emoji stored as two units, end 3 gives 2, end 1 gives
    // 1 and end 0 gives 0.
    if (end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate()) {
        return 2;
    }
    return end >= 1 ? 1 : 0;
}

// The length of the character (one or two UTF-16 units) that starts at `start`.
int lengthOfCharacterAt(const QString& text, int start)
{
    // At the end of the text the result is 0; an unpaired surrogate counts as one unit.
    if (start + 1 < text.size() && text.at(start).isHighSurrogate() && text.at(start + 1).isLowSurrogate()) {
        return 2;
    }
    return start < text.size() ? 1 : 0;
}
} // namespace

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    // Fields need the application-wide keyboard signals and the end of editing by a tap outside.
    KeyboardObserver::instance();
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = this->palette();
    // The base class paints over what paintEvent() has drawn, so an opaque base colour would hide
    // the background and border.
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);

    // The style's clear icon is read from the image plugins, a cost a field that never shows its
    // button (or shows one of its own icon) does not pay: it is set when the button first shows.
    clearButton_ = new QToolButton(this);
    // A click must not take the focus from the field, as that would end the editing.
    clearButton_->setFocusPolicy(Qt::NoFocus);
    clearButton_->setCursor(Qt::ArrowCursor);
    clearButton_->setAutoRaise(true);
    clearButton_->hide();
    connect(clearButton_, &QToolButton::clicked, this, [this] {
        if (!text().isEmpty()) {
            // Clearing counts as a user edit: it goes through replace(), so the delegate can
            // refuse it.
            replace(TextRange { 0, int(text().size()) }, QString());
        }
        if (!hasFocus()) {
            setFocus(Qt::OtherFocusReason);
        }
    });

    connect(this, &QLineEdit::textEdited, this, &TextField::onEditedElsewhere);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& current) {
        // onEditedElsewhere() reads this copy as the text before the edit, so it relies on
        // textEdited arriving before textChanged refreshes it.
        lastText_ = current;
        updateClearButton();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) { lastCursor_ = now; });
}

TextField::~TextField() = default;

void TextField::endEditing()
{
    if (hasFocus()) {
        // Losing the focus leads to focusOutEvent(), which finishes the editing; calling
        // finishEditing() here as well is not needed.
        clearFocus();
        return;
    }
    // The focus is away for a while (an alert, a menu, another window): the editing ends without
    // it, and the field does not take it back.
    if (editing_) {
        clearFocus();
        finishEditing();
    }
}

void TextField::setKeyboardType(KeyboardType type)
{
    keyboardType_ = type;
    Qt::InputMethodHints hints = Qt::ImhNone;
    switch (type) {
    case KeyboardType::standard: break;
    case KeyboardType::decimalPad: hints = Qt::ImhFormattedNumbersOnly; break;
    case KeyboardType::numberPad: hints = Qt::ImhDigitsOnly; break;
    case KeyboardType::phonePad: hints = Qt::ImhDialableCharactersOnly; break;
    case KeyboardType::emailAddress: hints = Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase; break;
    case KeyboardType::url: hints = Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase; break;
    }
    // This replaces all hints, including those set directly on the field before.
    setInputMethodHints(hints);
}

void TextField::setClearButtonMode(ClearButtonMode mode)
{
    clearMode_ = mode;
    layoutSideViews();
}

void TextField::setLeftView(QWidget* view)
{
    // The field disposes of the view it replaces, later rather than at once, so the old view may
    // itself be the source of the call. Passing the same view again keeps it, and null removes it.
    if (leftView_ && leftView_ != view) {
        leftView_->deleteLater();
    }
    leftView_ = view;
    if (view) {
        view->setParent(this);
        // Changing a widget's parent hides it, so it has to be shown again.
        view->show();
    }
    layoutSideViews();
}

void TextField::setRightView(QWidget* view)
{
    if (rightView_ && rightView_ != view) {
        rightView_->deleteLater();
    }
    rightView_ = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    layoutSideViews();
}

void TextField::setCutAndPasteAllowed(bool allowed)
{
    cutPasteAllowed_ = allowed;
    // Dragging text out and dropping it in would get around the ban on cut and paste, so both
    // follow it.
    setDragEnabled(allowed);
    setAcceptDrops(allowed);
}

void TextField::setTextColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, color);
    setPalette(palette);
}

void TextField::setPlaceholderColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::PlaceholderText, color);
    setPalette(palette);
}

void TextField::setBackgroundColor(const QColor& color)
{
    background_ = color;
    update();
}

void TextField::setBorder(qreal width, const QColor& color)
{
    borderWidth_ = width;
    borderColor_ = color;
    update();
}

void TextField::setCornerRadius(qreal radius)
{
    cornerRadius_ = radius;
    update();
}

// ---- edits ----

TextRange TextField::selectionOrCursor() const
{
    if (hasSelectedText()) {
        return TextRange { selectionStart(), int(selectedText().size()) };
    }
    return TextRange { cursorPosition(), 0 };
}

// Asks the delegate and then applies the edit. Ranges count UTF-16 units: in a text of 5, location
// 3 with length 2 is accepted, and length 3 is refused before the delegate is asked. True means
// the edit was let through, not that the text differs, since the character limit may cut the
// addition off again.
bool TextField::replace(const TextRange& range, const QString& replacement)
{
    const int length = int(text().size());
    if (range.location < 0 || range.length < 0 || range.location + range.length > length) {
        return false;
    }
    if (delegate_ && !delegate_->shouldChangeCharacters(*this, range, replacement)) {
        return false;
    }
    apply(range, replacement);
    return true;
}

void TextField::apply(const TextRange& range, const QString& replacement)
{
    const QString before = text();
    // insert() can raise textEdited, and without the flag onEditedElsewhere() would ask the
    // delegate about the same edit again.
    applying_ = true;
    if (range.length > 0) {
        setSelection(range.location, range.length);
    } else {
        setCursorPosition(range.location);
    }
    // Inserting replaces the selection, so an empty replacement deletes it. Unlike setText() it
    // keeps the undo history.
    insert(replacement);
    cutToCharacterLimit();
    applying_ = false;
    // Compared after the cut, so an edit that the limit cancels entirely raises no signal.
    if (text() != before) {
        emit textChangedByUser(text());
    }
}

// Edits that did not pass through keyPressEvent (input methods, undo, the context menu, drag
// and drop, word deletions): the change is worked out from the text before and after, and
// taken back when the delegate refuses it.
void TextField::onEditedElsewhere(const QString& current)
{
    if (applying_) {
        return;
    }
    const QString before = lastText_;
    const int beforeCursor = lastCursor_;
    // The change is what lies between the common start and the common end. From "abcd" to "abXd"
    // the prefix is 2 and the suffix 1, which gives the range (2, 1) and the replacement "X".
    int prefix = 0;
    const int shorter = int(std::min(before.size(), current.size()));
    while (prefix < shorter && before.at(prefix) == current.at(prefix)) {
        ++prefix;
    }
    int suffix = 0;
    // The suffix may not overlap the prefix. From "aa" to "aaa" the prefix takes 2, so the suffix
    // stays 0 and the range is (2, 0); counting the same letters twice would make its length
    // negative.
    while (suffix < shorter - prefix
           && before.at(before.size() - 1 - suffix) == current.at(current.size() - 1 - suffix)) {
        ++suffix;
    }
    const TextRange range { prefix, int(before.size()) - prefix - suffix };
    const QString replacement = current.mid(prefix, current.size() - prefix - suffix);
    if (delegate_ && !delegate_->shouldChangeCharacters(*this, range, replacement)) {
        applying_ = true;
        setText(before);
        // setText() leaves the cursor at the end, so the position saved on entry is restored.
        setCursorPosition(beforeCursor);
        applying_ = false;
        return;
    }
    applying_ = true;
    cutToCharacterLimit();
    applying_ = false;
    if (text() != before) {
        emit textChangedByUser(text());
    }
}

void TextField::setCharacterLimit(qint64 limit)
{
    // A negative limit becomes 0, which lets no text through. Text already in the field is not cut
    // here but at the next user edit.
    characterLimit_ = std::max<qint64>(limit, 0);
}

void TextField::cutToCharacterLimit()
{
    const QString current = text();
    if (current.isEmpty()) {
        return;
    }
    // Counts whole grapheme clusters, so a letter with its combining marks is one character and is
    // not split. With a limit of 2, "abc" stops at the third boundary with end still at 2, leaving
    // "ab".
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, current);
    qint64 count = 0;
    qsizetype end = 0;
    while (clusters.toNextBoundary() != -1) {
        if (++count > characterLimit_) {
            break;
        }
        end = clusters.position();
    }
    if (count <= characterLimit_) {
        return;
    }
    // Read before setText(), which drops the selection and moves the cursor.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? int(selectedText().size()) : 0;
    setText(current.left(end));
    const int kept = int(end);
    // Both ends are held within the kept text: with 5 units kept, a selection from 4 to 8 becomes
    // 4 to 5, and a cursor at 7 goes to 5.
    const int from = std::min(start, kept);
    const int to = std::min(start + length, kept);
    if (to > from) {
        setSelection(from, to - from);
    } else {
        setCursorPosition(from);
    }
}

// Turns keys into replace() calls so that the delegate is asked before the text changes. The
// shortcuts are tested before printable text, and whatever matches nothing falls through to the
// base class.
void TextField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (delegate_) {
            delegate_->shouldReturn(*this);
        }
        // The delegate's answer does not hold the key back: the base class gets it too and can
        // emit its own return signals.
        QLineEdit::keyPressEvent(event);
        return;
    }
    // With no edits possible the base class takes over, so moving the cursor, selecting and
    // copying still work.
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString current = text();
    if (event->matches(QKeySequence::Paste)) {
        if (cutPasteAllowed_) {
            QString pasted = QApplication::clipboard()->text();
            // The field has a single line: a Windows line break between a and b becomes one space.
            // An empty clipboard leaves the selection alone.
            pasted.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
            if (!pasted.isEmpty()) {
                replace(selectionOrCursor(), pasted);
            }
        }
        // Accepted even when pasting is not allowed, so the key goes no further.
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        // Other echo modes hide the text, and cutting would put it on the clipboard in the clear.
        if (cutPasteAllowed_ && hasSelectedText() && echoMode() == Normal) {
            const TextRange range = selectionOrCursor();
            // Saved first, because replace() removes the selection. The clipboard changes only
            // once the edit was let through.
            const QString cutText = selectedText();
            if (replace(range, QString())) {
                QApplication::clipboard()->setText(cutText);
            }
        }
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        if (cutPasteAllowed_) {
            QLineEdit::keyPressEvent(event); // reaches the delegate through onEditedElsewhere
        }
        event->accept();
        return;
    }
    // Word and line deletions use modifiers; they go to the base class and reach the delegate
    // through onEditedElsewhere(). Shift does not count as such a modifier.
    const bool plainBackspace = event->key() == Qt::Key_Backspace
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plainBackspace) {
        if (hasSelectedText()) {
            replace(selectionOrCursor(), QString());
        } else if (cursorPosition() > 0) {
            // A surrogate pair goes as a whole; removing one unit would leave a broken character
            // behind.
            const int length = lengthOfCharacterBefore(current, cursorPosition());
            replace(TextRange { cursorPosition() - length, length }, QString());
        }
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Delete)
        || (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier)) {
        if (hasSelectedText()) {
            replace(selectionOrCursor(), QString());
        } else if (cursorPosition() < current.size()) {
            replace(TextRange { cursorPosition(), lengthOfCharacterAt(current, cursorPosition()) }, QString());
        }
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Alt is not excluded, as some keyboard layouts type characters with it. A character that
    // starts with a surrogate fails isPrint() and is left to the base class.
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (printable) {
        replace(selectionOrCursor(), typed);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// ---- editing state ----

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    updateClearButton();
    // Focus coming back from a popup or another window finds the flag still set, so the begin
    // events are not repeated.
    if (!editing_) {
        editing_ = true;
        if (delegate_) {
            delegate_->didBeginEditing(*this);
        }
        emit editingDidBegin();
    }
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A menu, an alert or another window taking focus for a while does not end the editing.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) {
        return;
    }
    finishEditing();
}

void TextField::finishEditing()
{
    updateClearButton();
    if (editing_) {
        // Cleared before the callbacks, so a delegate that calls endEditing() from didEndEditing()
        // does not end the editing twice.
        editing_ = false;
        if (delegate_) {
            delegate_->didEndEditing(*this);
        }
        emit editingDidEnd();
    }
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!cutPasteAllowed_) {
        // The loop runs over a copy of the list, which makes removing safe. Separators carry
        // neither name, so they go as well.
        for (QAction* action : menu->actions()) {
            const QString name = action->objectName();
            if (name != QLatin1String("edit-copy") && name != QLatin1String("select-all")) {
                menu->removeAction(action);
            }
        }
    }
    // popup() returns at once and the caller owns the menu, so it has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---- look ----

void TextField::updateClearButton()
{
    const bool shown = !text().isEmpty() && isEnabled() && !isReadOnly()
        && (clearMode_ == ClearButtonMode::always || (clearMode_ == ClearButtonMode::whileEditing && hasFocus()));
    if (shown && clearButton_->icon().isNull()) {
        clearButton_->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    }
    clearButton_->setVisible(shown);
}

// Places the side views and reserves room for them in the text margins. In a field 200 wide with a
// right view of 30, the view starts at 170, the clear button at 146, and the right margin is 54.
// Views keep their own size, so they need one before they are set.
void TextField::layoutSideViews()
{
    const int h = height();
    int left = 0;
    int right = 0;
    if (leftView_) {
        const QSize size = leftView_->size();
        leftView_->move(0, (h - size.height()) / 2);
        left = size.width();
    }
    if (rightView_) {
        const QSize size = rightView_->size();
        rightView_->move(width() - size.width(), (h - size.height()) / 2);
        right = size.width();
    }
    // Room is reserved by mode, not by whether the button shows now, so the text does not shift as
    // it appears and disappears.
    if (clearMode_ != ClearButtonMode::never) {
        clearButton_->setGeometry(width() - right - kClearButtonWidth, 0, kClearButtonWidth, h);
        right += kClearButtonWidth;
    }
    setTextMargins(left, 0, right, 0);
    updateClearButton();
}

void TextField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    layoutSideViews();
}

void TextField::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class paints, since two painters may
        // not be active on one widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on its path, so half the width would fall outside the widget: a border
        // of 2 moves the path in by 1.
        const qreal inset = borderWidth_ / 2.0;
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), cornerRadius_, cornerRadius_);
        painter.fillPath(path, background_);
        if (borderWidth_ > 0 && borderColor_.isValid()) {
            painter.setPen(QPen(borderColor_, borderWidth_));
            painter.drawPath(path);
        }
    }
    // Painted last, so that the text and the cursor lie over the background.
    QLineEdit::paintEvent(event);
}

} // namespace ui

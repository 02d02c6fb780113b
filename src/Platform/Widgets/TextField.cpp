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
#include <QToolButton>

namespace ui {

namespace {
constexpr int kClearButtonWidth = 24;

// The length of the character (one or two UTF-16 units) that ends at `end`.
int lengthOfCharacterBefore(const QString &text, int end)
{
    if (end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate()) {
        return 2;
    }
    return end >= 1 ? 1 : 0;
}

// The length of the character (one or two UTF-16 units) that starts at `start`.
int lengthOfCharacterAt(const QString &text, int start)
{
    if (start + 1 < text.size() && text.at(start).isHighSurrogate() && text.at(start + 1).isLowSurrogate()) {
        return 2;
    }
    return start < text.size() ? 1 : 0;
}
} // namespace

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    // Fields need the application-wide keyboard signals and the end of editing by a tap outside.
    KeyboardObserver::instance();
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);

    m_clearButton = new QToolButton(this);
    m_clearButton->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    m_clearButton->setCursor(Qt::ArrowCursor);
    m_clearButton->setAutoRaise(true);
    m_clearButton->hide();
    connect(m_clearButton, &QToolButton::clicked, this, [this] {
        if (!text().isEmpty()) {
            replace(TextRange{0, int(text().size())}, QString());
        }
        if (!hasFocus()) {
            setFocus(Qt::OtherFocusReason);
        }
    });

    connect(this, &QLineEdit::textEdited, this, &TextField::onEditedElsewhere);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &current) {
        m_lastText = current;
        updateClearButton();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) { m_lastCursor = now; });
}

TextField::~TextField() = default;

void TextField::endEditing()
{
    if (hasFocus()) {
        clearFocus();
    }
}

void TextField::setKeyboardType(KeyboardType type)
{
    m_keyboardType = type;
    Qt::InputMethodHints hints = Qt::ImhNone;
    switch (type) {
    case KeyboardType::standard:
        break;
    case KeyboardType::decimalPad:
        hints = Qt::ImhFormattedNumbersOnly;
        break;
    case KeyboardType::numberPad:
        hints = Qt::ImhDigitsOnly;
        break;
    case KeyboardType::phonePad:
        hints = Qt::ImhDialableCharactersOnly;
        break;
    case KeyboardType::emailAddress:
        hints = Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
        break;
    case KeyboardType::url:
        hints = Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase;
        break;
    }
    setInputMethodHints(hints);
}

void TextField::setClearButtonMode(ClearButtonMode mode)
{
    m_clearMode = mode;
    layoutSideViews();
}

void TextField::setLeftView(QWidget *view)
{
    if (m_leftView && m_leftView != view) {
        m_leftView->deleteLater();
    }
    m_leftView = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    layoutSideViews();
}

void TextField::setRightView(QWidget *view)
{
    if (m_rightView && m_rightView != view) {
        m_rightView->deleteLater();
    }
    m_rightView = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    layoutSideViews();
}

void TextField::setCutAndPasteAllowed(bool allowed)
{
    m_cutPasteAllowed = allowed;
    setDragEnabled(allowed);
    setAcceptDrops(allowed);
}

void TextField::setTextColor(const QColor &color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, color);
    setPalette(palette);
}

void TextField::setPlaceholderColor(const QColor &color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::PlaceholderText, color);
    setPalette(palette);
}

void TextField::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

void TextField::setBorder(qreal width, const QColor &color)
{
    m_borderWidth = width;
    m_borderColor = color;
    update();
}

void TextField::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

// ---- edits ----

TextRange TextField::selectionOrCursor() const
{
    if (hasSelectedText()) {
        return TextRange{selectionStart(), int(selectedText().size())};
    }
    return TextRange{cursorPosition(), 0};
}

bool TextField::replace(const TextRange &range, const QString &replacement)
{
    const int length = int(text().size());
    if (range.location < 0 || range.length < 0 || range.location + range.length > length) {
        return false;
    }
    if (m_delegate && !m_delegate->shouldChangeCharacters(*this, range, replacement)) {
        return false;
    }
    apply(range, replacement);
    return true;
}

void TextField::apply(const TextRange &range, const QString &replacement)
{
    const QString before = text();
    m_applying = true;
    if (range.length > 0) {
        setSelection(range.location, range.length);
    } else {
        setCursorPosition(range.location);
    }
    insert(replacement);
    m_applying = false;
    if (text() != before) {
        emit textChangedByUser(text());
    }
}

// Edits that did not pass through keyPressEvent (input methods, undo, the context menu, drag
// and drop, word deletions): the change is worked out from the text before and after, and
// taken back when the delegate refuses it.
void TextField::onEditedElsewhere(const QString &current)
{
    if (m_applying) {
        return;
    }
    const QString before = m_lastText;
    const int beforeCursor = m_lastCursor;
    int prefix = 0;
    const int shorter = int(std::min(before.size(), current.size()));
    while (prefix < shorter && before.at(prefix) == current.at(prefix)) {
        ++prefix;
    }
    int suffix = 0;
    while (suffix < shorter - prefix
           && before.at(before.size() - 1 - suffix) == current.at(current.size() - 1 - suffix)) {
        ++suffix;
    }
    const TextRange range{prefix, int(before.size()) - prefix - suffix};
    const QString replacement = current.mid(prefix, current.size() - prefix - suffix);
    if (m_delegate && !m_delegate->shouldChangeCharacters(*this, range, replacement)) {
        m_applying = true;
        setText(before);
        setCursorPosition(beforeCursor);
        m_applying = false;
        return;
    }
    emit textChangedByUser(current);
}

void TextField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_delegate) {
            m_delegate->shouldReturn(*this);
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString current = text();
    if (event->matches(QKeySequence::Paste)) {
        if (m_cutPasteAllowed) {
            QString pasted = QApplication::clipboard()->text();
            pasted.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
            if (!pasted.isEmpty()) {
                replace(selectionOrCursor(), pasted);
            }
        }
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (m_cutPasteAllowed && hasSelectedText() && echoMode() == Normal) {
            const TextRange range = selectionOrCursor();
            const QString cutText = selectedText();
            if (replace(range, QString())) {
                QApplication::clipboard()->setText(cutText);
            }
        }
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        if (m_cutPasteAllowed) {
            QLineEdit::keyPressEvent(event); // reaches the delegate through onEditedElsewhere
        }
        event->accept();
        return;
    }
    const bool plainBackspace = event->key() == Qt::Key_Backspace
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plainBackspace) {
        if (hasSelectedText()) {
            replace(selectionOrCursor(), QString());
        } else if (cursorPosition() > 0) {
            const int length = lengthOfCharacterBefore(current, cursorPosition());
            replace(TextRange{cursorPosition() - length, length}, QString());
        }
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Delete) || (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier)) {
        if (hasSelectedText()) {
            replace(selectionOrCursor(), QString());
        } else if (cursorPosition() < current.size()) {
            replace(TextRange{cursorPosition(), lengthOfCharacterAt(current, cursorPosition())}, QString());
        }
        event->accept();
        return;
    }
    const QString typed = event->text();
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

void TextField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    updateClearButton();
    if (!m_editing) {
        m_editing = true;
        if (m_delegate) {
            m_delegate->didBeginEditing(*this);
        }
        emit editingDidBegin();
    }
}

void TextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A menu or another window taking focus for a while does not end the editing.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) {
        return;
    }
    updateClearButton();
    if (m_editing) {
        m_editing = false;
        if (m_delegate) {
            m_delegate->didEndEditing(*this);
        }
        emit editingDidEnd();
    }
}

void TextField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!m_cutPasteAllowed) {
        for (QAction *action : menu->actions()) {
            const QString name = action->objectName();
            if (name != QLatin1String("edit-copy") && name != QLatin1String("select-all")) {
                menu->removeAction(action);
            }
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---- look ----

void TextField::updateClearButton()
{
    const bool shown = !text().isEmpty() && isEnabled() && !isReadOnly()
        && (m_clearMode == ClearButtonMode::always || (m_clearMode == ClearButtonMode::whileEditing && hasFocus()));
    m_clearButton->setVisible(shown);
}

void TextField::layoutSideViews()
{
    const int h = height();
    int left = 0;
    int right = 0;
    if (m_leftView) {
        const QSize size = m_leftView->size();
        m_leftView->move(0, (h - size.height()) / 2);
        left = size.width();
    }
    if (m_rightView) {
        const QSize size = m_rightView->size();
        m_rightView->move(width() - size.width(), (h - size.height()) / 2);
        right = size.width();
    }
    if (m_clearMode != ClearButtonMode::never) {
        m_clearButton->setGeometry(width() - right - kClearButtonWidth, 0, kClearButtonWidth, h);
        right += kClearButtonWidth;
    }
    setTextMargins(left, 0, right, 0);
    updateClearButton();
}

void TextField::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    layoutSideViews();
}

void TextField::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal inset = m_borderWidth / 2.0;
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_cornerRadius, m_cornerRadius);
        painter.fillPath(path, m_background);
        if (m_borderWidth > 0 && m_borderColor.isValid()) {
            painter.setPen(QPen(m_borderColor, m_borderWidth));
            painter.drawPath(path);
        }
    }
    QLineEdit::paintEvent(event);
}

} // namespace ui

#pragma once

#include "Platform/Widgets/TextRange.h"

#include <QLineEdit>
#include <QPointer>

#include <limits>

class QToolButton;

namespace ui {

class TextFieldDelegate;

// A one-line text field whose delegate decides every edit from (range, replacement), whether
// it comes from a key, a cut or paste, the clear button, an input method or undo. Editing
// begins when the field takes focus and ends when it loses it (endEditing(), a tap elsewhere,
// another field). Focus that leaves for a while and comes back (a menu, an alert, another
// window) neither ends nor begins it. Side views sit left and right of the text, the clear
// button left of the right view. Text is always plain.
class TextField : public QLineEdit
{
    Q_OBJECT

public:
    enum class KeyboardType { standard, decimalPad, numberPad, phonePad, emailAddress, url };
    enum class ReturnKeyType { standard, done, search, next };
    enum class ClearButtonMode { never, whileEditing, always };

    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    // Not owned; the delegate (as a rule the view that holds the field) outlives it or resets it.
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* delegate() const { return delegate_; }

    bool isEditing() const { return editing_; }
    // Also while the focus is away for a while: the editing ends and the field stays without it.
    void endEditing();

    void setKeyboardType(KeyboardType type);
    KeyboardType keyboardType() const { return keyboardType_; }
    // Kept for the on-screen keyboard's return key; a hardware keyboard shows none.
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }

    void setClearButtonMode(ClearButtonMode mode);
    ClearButtonMode clearButtonMode() const { return clearMode_; }
    QToolButton* clearButton() const { return clearButton_; }

    // Views at the sides, always shown at their own size; the field owns them.
    void setLeftView(QWidget* view);
    void setRightView(QWidget* view);
    QWidget* leftView() const { return leftView_; }
    QWidget* rightView() const { return rightView_; }

    // Off: the field offers only selecting and copying (no cut, paste, undo, drag and drop).
    void setCutAndPasteAllowed(bool allowed);
    bool isCutAndPasteAllowed() const { return cutPasteAllowed_; }

    void setTextColor(const QColor& color);
    void setPlaceholderColor(const QColor& color);
    void setBackgroundColor(const QColor& color);
    void setBorder(qreal width, const QColor& color);
    void setCornerRadius(qreal radius);

    // The most characters (grapheme clusters: a letter with its accents, an emoji) the field keeps:
    // after every edit of the user the text is cut back to its first `limit` characters and the
    // selection put back, clamped to the text. No limit until one is set; a negative one reads 0.
    void setCharacterLimit(qint64 limit);
    qint64 characterLimit() const { return characterLimit_; }

    // Applies an edit as the user would make it: the delegate decides first.
    bool replace(const TextRange& range, const QString& replacement);

signals:
    void editingDidBegin();
    void editingDidEnd();
    // The text changed through an edit of the user (not through setText()).
    void textChangedByUser(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TextRange selectionOrCursor() const;
    void apply(const TextRange& range, const QString& replacement);
    void onEditedElsewhere(const QString& text);
    void finishEditing();
    void cutToCharacterLimit();
    void layoutSideViews();
    void updateClearButton();

    TextFieldDelegate* delegate_ = nullptr;
    KeyboardType keyboardType_ = KeyboardType::standard;
    ReturnKeyType returnKeyType_ = ReturnKeyType::standard;
    ClearButtonMode clearMode_ = ClearButtonMode::never;
    QToolButton* clearButton_ = nullptr;
    QPointer<QWidget> leftView_;
    QPointer<QWidget> rightView_;
    bool cutPasteAllowed_ = true;
    bool editing_ = false;
    bool applying_ = false;
    qint64 characterLimit_ = std::numeric_limits<qint64>::max();
    QString lastText_;
    int lastCursor_ = 0;
    qreal borderWidth_ = 0;
    QColor borderColor_;
    qreal cornerRadius_ = 0;
    QColor background_ = Qt::white;
};

} // namespace ui

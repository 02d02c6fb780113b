#pragma once

#include <QWidget>

namespace ui {

class Button;
class SearchFieldDelegate;
class TextField;

// A search bar: a rounded field with a search icon and a clear button, and a Cancel button that
// shows while the search is active (from the beginning of editing until Cancel).
class SearchField : public QWidget
{
    Q_OBJECT

public:
    explicit SearchField(QWidget* parent = nullptr);

    // Not owned; the delegate (the screen holding the bar) outlives it or resets it.
    void setDelegate(SearchFieldDelegate* delegate) { delegate_ = delegate; }

    QString text() const;
    // Raises no text-change event.
    void setText(const QString& text);
    void setPlaceholder(const QString& placeholder);

    bool isActive() const { return active_; }
    bool isEditing() const;
    void endEditing();

    void setBarColor(const QColor& color);
    void setFieldColor(const QColor& color);
    void setTextColor(const QColor& color);
    void setTintColor(const QColor& color);
    void setSearchIcon(const QString& imageName);
    void setClearIcon(const QString& imageName);
    void setCancelButtonTitle(const QString& title);
    void setCancelButtonFont(const QFont& font);

    TextField* textField() const { return field_; }
    Button* cancelButton() const { return cancel_; }

    QSize sizeHint() const override;

signals:
    // The search began (editing started) or ended (Cancel).
    void activeChanged(bool active);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();
    void cancel();

    SearchFieldDelegate* delegate_ = nullptr;
    TextField* field_ = nullptr;
    Button* cancel_ = nullptr;
    QWidget* icon_ = nullptr;
    QColor iconTint_ = QColor(0x8E, 0x8E, 0x93);
    QString iconName_;
    bool active_ = false;
};

} // namespace ui

#pragma once

#include "Platform/Core/AttributedString.h"

#include <QAbstractButton>
#include <QColor>
#include <QMargins>
#include <QPixmap>

#include <array>
#include <optional>

namespace ui {

class Label;

// A push button with an image and a title per state: normal, highlighted (while pressed),
// selected (set by code) and selected while pressed. A state without its own image, title or colour
// shows the normal one; selected while pressed without its own shows the highlighted one's, when
// set, else the normal one.
// The image sits left of the title; both are centred within the content insets.
class Button : public QAbstractButton
{
    Q_OBJECT

public:
    enum class State { normal = 0, highlighted = 1, selected = 2, selectedHighlighted = 3 };

    explicit Button(QWidget* parent = nullptr);

    void setTitle(const QString& title, State state = State::normal);
    void setTitleColor(const QColor& color, State state = State::normal);
    void setImage(const QPixmap& image, State state = State::normal);
    void setBackgroundColor(const QColor& color, State state = State::normal);
    void setContentInsets(const QMargins& insets);
    void setCornerRadius(qreal radius);
    // Where image and title sit within the content insets: Qt::AlignLeft, Qt::AlignHCenter (the
    // default) or Qt::AlignRight.
    Qt::Alignment titleAlignment() const { return titleAlignment_; }
    void setTitleAlignment(Qt::Alignment alignment);

    QString title(State state) const;
    QColor titleColor(State state) const;
    QPixmap image(State state) const;
    QColor backgroundColor(State state) const;
    QMargins contentInsets() const { return insets_; }

    // A title of runs (font, colour) per state, drawn alone on one line, centred within the
    // content insets, in place of the image and the plain title. No value removes it; a state
    // without its own shows the normal one.
    void setAttributedTitle(const std::optional<AttributedString>& title, State state = State::normal);
    std::optional<AttributedString> attributedTitle(State state) const;

    // The label that draws the title, made on first use. From then on it draws the current
    // state's title (attributed, or plain in the button's font and title colour) within the
    // content insets, aligned as the title, on the label's number of lines (1 unless changed)
    // with the last one cut short at the tail; the image is not drawn. Touches pass through it.
    Label* titleLabel();
    bool hasTitleLabel() const { return titleLabel_ != nullptr; }

    // The state shown now: while pressed selectedHighlighted or highlighted (by the selection), else
    // selected when set, else normal.
    State currentState() const;
    QString currentTitle() const { return title(currentState()); }
    QPixmap currentImage() const { return image(currentState()); }

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isHighlighted() const { return isDown(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Gives the title label the current state's title, place and look.
    void updateTitleLabel();

    template<typename T>
    static T resolved(const std::array<std::optional<T>, 4>& values, State state);

    std::array<std::optional<QString>, 4> titles_;
    std::array<std::optional<QColor>, 4> titleColors_;
    std::array<std::optional<QPixmap>, 4> images_;
    std::array<std::optional<QColor>, 4> backgrounds_;
    QMargins insets_;
    qreal cornerRadius_ = 0;
    Qt::Alignment titleAlignment_ = Qt::AlignHCenter;
    bool selected_ = false;
    std::array<std::optional<AttributedString>, 4> attributedTitles_;
    Label* titleLabel_ = nullptr;
};

} // namespace ui

/*
 * Builds a search bar from a text field and a Cancel button and passes their signals on to a
 * delegate. Being active and editing are separate states: the start of editing sets active_, and
 * cancel() clears it, so the field can lose the keyboard while the search stays active and Cancel
 * stays visible. Parts are placed by hand in layoutParts(), which has to run again after whatever
 * changes the bar's size or the Cancel button's width or visibility. The delegate may be null and
 * is checked before each call.
 */
#include "Platform/Widgets/SearchField.h"

#include "Platform/Core/SvgImage.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/KeyboardObserver.h"
#include "Platform/Widgets/SearchFieldDelegate.h"
#include "Platform/Widgets/TextField.h"

#include <QLabel>
#include <QToolButton>

namespace ui {

namespace {
constexpr int kBarHeight = 56;
constexpr int kFieldHeight = 36;
constexpr int kMargin = 8;
constexpr int kIconSize = 14;
constexpr int kIconAreaWidth = 30;
} // namespace

SearchField::SearchField(QWidget* parent)
    : QWidget(parent)
{
    // A child widget does not paint its palette's Window colour by itself; without this the colour
    // set by setBarColor() would not show.
    setAutoFillBackground(true);
    setBarColor(QColor(0xF7, 0xF7, 0xF7));

    field_ = new TextField(this);
    field_->setBackgroundColor(QColor(0xE3, 0xE3, 0xE8));
    field_->setCornerRadius(10);
    field_->setClearButtonMode(TextField::ClearButtonMode::whileEditing);
    field_->setReturnKeyType(TextField::ReturnKeyType::search);
    // As on the phone, the search begins only when the field is tapped (or focused by code): the
    // focus the window passes on when another widget hides never lands here.
    field_->setFocusPolicy(Qt::ClickFocus);
    auto* icon = new QLabel;
    // The 14-pixel icon centred in a 30-pixel area leaves 8 pixels free on either side.
    icon->resize(kIconAreaWidth, kFieldHeight);
    icon->setAlignment(Qt::AlignCenter);
    icon_ = icon;
    field_->setLeftView(icon);

    cancel_ = new Button(this);
    cancel_->setTitle(QStringLiteral("Cancel"));
    cancel_->setTitleColor(QColor(0x00, 0x7A, 0xFF));
    cancel_->setContentInsets(QMargins(8, 0, 8, 0));
    cancel_->hide();
    // Cancel is part of the search: pressing it does not first end the editing as a tap outside.
    KeyboardObserver::markKeepsEditing(cancel_);

    connect(field_, &TextField::editingDidBegin, this, [this] {
        // Editing may begin again while the search is still active, after the keyboard was given
        // up without Cancel. The delegate hears each beginning, but activeChanged(true) goes out
        // only on the first.
        const bool began = !active_;
        active_ = true;
        cancel_->show();
        layoutParts();
        if (began) {
            emit activeChanged(true);
        }
        if (delegate_) {
            delegate_->searchDidBeginEditing(*this);
        }
    });
    connect(field_, &TextField::editingDidEnd, this, [this] {
        if (delegate_) {
            delegate_->searchDidEndEditing(*this);
        }
    });
    connect(field_, &TextField::textChangedByUser, this, [this](const QString& text) {
        if (delegate_) {
            delegate_->searchTextDidChange(*this, text);
        }
    });
    connect(cancel_, &QAbstractButton::clicked, this, &SearchField::cancel);
    // Needs icon_, so it comes after the label is made.
    setSearchIcon(QStringLiteral("searchIcon"));
}

QString SearchField::text() const
{
    return field_->text();
}

void SearchField::setText(const QString& text)
{
    field_->setText(text);
}

void SearchField::setPlaceholder(const QString& placeholder)
{
    field_->setPlaceholderText(placeholder);
}

bool SearchField::isEditing() const
{
    return field_->isEditing();
}

void SearchField::endEditing()
{
    field_->endEditing();
}

void SearchField::cancel()
{
    // The delegate hears Cancel first; the search then ends and the bar gives up the keyboard.
    if (delegate_) {
        delegate_->searchCancelButtonClicked(*this);
    }
    const bool ended = active_;
    // Cleared before endEditing(), so that whoever hears the editing end through that call already
    // finds isActive() false.
    active_ = false;
    cancel_->hide();
    layoutParts();
    field_->endEditing();
    if (ended) {
        emit activeChanged(false);
    }
}

void SearchField::setBarColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

void SearchField::setFieldColor(const QColor& color)
{
    field_->setBackgroundColor(color);
}

void SearchField::setTextColor(const QColor& color)
{
    field_->setTextColor(color);
}

void SearchField::setTintColor(const QColor& color)
{
    cancel_->setTitleColor(color);
}

void SearchField::setSearchIcon(const QString& imageName)
{
    iconName_ = imageName;
    // The cast holds because the constructor puts a QLabel in icon_.
    auto* icon = static_cast<QLabel*>(icon_);
    icon->setPixmap(SvgImage::pixmap(imageName, QSize(kIconSize, kIconSize), iconTint_, devicePixelRatioF()));
}

void SearchField::setClearIcon(const QString& imageName)
{
    // An unknown image name leaves the present clear icon in place.
    if (SvgImage::exists(imageName)) {
        field_->clearButton()->setIcon(SvgImage::icon(imageName));
    }
}

void SearchField::setCancelButtonTitle(const QString& title)
{
    cancel_->setTitle(title);
    layoutParts();
}

void SearchField::setCancelButtonFont(const QFont& font)
{
    cancel_->setFont(font);
    layoutParts();
}

QSize SearchField::sizeHint() const
{
    return QSize(375, kBarHeight);
}

void SearchField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void SearchField::layoutParts()
{
    const int fieldTop = (height() - kFieldHeight) / 2;
    int right = width() - kMargin;
    // isVisibleTo() answers for the button's own state even while the bar or its window is hidden,
    // so a layout made before showing is right. At 375 x 56 without Cancel the field spans x 8 to
    // 367, with its top at 10. A Cancel 60 wide takes 307 to 367, and the field then ends at 303,
    // leaving a gap of 4.
    if (cancel_->isVisibleTo(this)) {
        const int cancelWidth = cancel_->sizeHint().width();
        cancel_->setGeometry(right - cancelWidth, fieldTop, cancelWidth, kFieldHeight);
        right -= cancelWidth + kMargin / 2;
    }
    field_->setGeometry(kMargin, fieldTop, right - kMargin, kFieldHeight);
}

} // namespace ui

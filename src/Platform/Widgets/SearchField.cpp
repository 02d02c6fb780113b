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

SearchField::SearchField(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBarColor(QColor(0xF7, 0xF7, 0xF7));

    m_field = new TextField(this);
    m_field->setBackgroundColor(QColor(0xE3, 0xE3, 0xE8));
    m_field->setCornerRadius(10);
    m_field->setClearButtonMode(TextField::ClearButtonMode::whileEditing);
    m_field->setReturnKeyType(TextField::ReturnKeyType::search);
    auto *icon = new QLabel;
    icon->resize(kIconAreaWidth, kFieldHeight);
    icon->setAlignment(Qt::AlignCenter);
    m_icon = icon;
    m_field->setLeftView(icon);

    m_cancel = new Button(this);
    m_cancel->setTitle(QStringLiteral("Cancel"));
    m_cancel->setTitleColor(QColor(0x00, 0x7A, 0xFF));
    m_cancel->setContentInsets(QMargins(8, 0, 8, 0));
    m_cancel->hide();
    // Cancel is part of the search: pressing it does not first end the editing as a tap outside.
    KeyboardObserver::markKeepsEditing(m_cancel);

    connect(m_field, &TextField::editingDidBegin, this, [this] {
        m_active = true;
        m_cancel->show();
        layoutParts();
        if (m_delegate) {
            m_delegate->searchDidBeginEditing(*this);
        }
    });
    connect(m_field, &TextField::editingDidEnd, this, [this] {
        if (m_delegate) {
            m_delegate->searchDidEndEditing(*this);
        }
    });
    connect(m_field, &TextField::textChangedByUser, this, [this](const QString &text) {
        if (m_delegate) {
            m_delegate->searchTextDidChange(*this, text);
        }
    });
    connect(m_cancel, &QAbstractButton::clicked, this, &SearchField::cancel);
    setSearchIcon(QStringLiteral("searchIcon"));
}

QString SearchField::text() const
{
    return m_field->text();
}

void SearchField::setText(const QString &text)
{
    m_field->setText(text);
}

void SearchField::setPlaceholder(const QString &placeholder)
{
    m_field->setPlaceholderText(placeholder);
}

bool SearchField::isEditing() const
{
    return m_field->isEditing();
}

void SearchField::endEditing()
{
    m_field->endEditing();
}

void SearchField::cancel()
{
    // The delegate hears Cancel first; the search then ends and the bar gives up the keyboard.
    if (m_delegate) {
        m_delegate->searchCancelButtonClicked(*this);
    }
    m_active = false;
    m_cancel->hide();
    layoutParts();
    m_field->endEditing();
}

void SearchField::setBarColor(const QColor &color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

void SearchField::setFieldColor(const QColor &color)
{
    m_field->setBackgroundColor(color);
}

void SearchField::setTextColor(const QColor &color)
{
    m_field->setTextColor(color);
}

void SearchField::setTintColor(const QColor &color)
{
    m_cancel->setTitleColor(color);
}

void SearchField::setSearchIcon(const QString &imageName)
{
    m_iconName = imageName;
    auto *icon = static_cast<QLabel *>(m_icon);
    icon->setPixmap(SvgImage::pixmap(imageName, QSize(kIconSize, kIconSize), m_iconTint, devicePixelRatioF()));
}

void SearchField::setClearIcon(const QString &imageName)
{
    if (SvgImage::exists(imageName)) {
        m_field->clearButton()->setIcon(SvgImage::icon(imageName));
    }
}

void SearchField::setCancelButtonTitle(const QString &title)
{
    m_cancel->setTitle(title);
    layoutParts();
}

void SearchField::setCancelButtonFont(const QFont &font)
{
    m_cancel->setFont(font);
    layoutParts();
}

QSize SearchField::sizeHint() const
{
    return QSize(375, kBarHeight);
}

void SearchField::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void SearchField::layoutParts()
{
    const int fieldTop = (height() - kFieldHeight) / 2;
    int right = width() - kMargin;
    if (m_cancel->isVisibleTo(this)) {
        const int cancelWidth = m_cancel->sizeHint().width();
        m_cancel->setGeometry(right - cancelWidth, fieldTop, cancelWidth, kFieldHeight);
        right -= cancelWidth + kMargin / 2;
    }
    m_field->setGeometry(kMargin, fieldTop, right - kMargin, kFieldHeight);
}

} // namespace ui

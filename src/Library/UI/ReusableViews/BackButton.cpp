/*
 * Lays an icon and an optional title side by side inside a button and dims both through one
 * opacity effect on the button itself. The title is made on the first textLabel() call, so
 * sizeHint() and layoutContent() must work with and without it. An event first goes through
 * ProgressButton, after which the pressed state is read again and the opacity brought in line.
 */
#include "Library/UI/ReusableViews/BackButton.h"

#include "Library/Extensions/BrandFont.h"
#include "Platform/Core/SvgImage.h"
#include "Platform/Widgets/Label.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>

BackButton::BackButton(QWidget* parent, ActionTimeOutValidator::Clock clock)
    : ProgressButton(parent, std::move(clock))
{
    iconImageView_ = new QLabel(this);
    iconImageView_->setPixmap(ui::SvgImage::pixmap(QStringLiteral("backSmall"), QSize(kIconWidth, kIconHeight),
                                                   std::nullopt, devicePixelRatioF()));
    iconImageView_->setScaledContents(true);
    iconImageView_->setFixedSize(kIconWidth, kIconHeight);
    iconImageView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(1.0);
    setGraphicsEffect(effect);
    layoutContent();
}

ui::Label* BackButton::textLabel()
{
    if (!textLabel_) {
        textLabel_ = new ui::Label(this);
        textLabel_->setTextColor(Qt::white);
        textLabel_->setFont(brandFont(17, BrandFontWeight::regular));
        textLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        textLabel_->setNumberOfLines(0);
        textLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        textLabel_->show();
        // The button may have its final size by now, so no resize event would place the new label.
        layoutContent();
    }
    return textLabel_;
}

QSize BackButton::sizeHint() const
{
    int width = kIconWidth;
    int height = kIconHeight;
    if (textLabel_) {
        const QSize label = textLabel_->sizeHint();
        // A label 60 wide gives 11 + 8 + 60 = 79; the height is at least the icon's 24.
        width += kTitleSpacing + label.width();
        height = std::max(height, label.height());
    }
    return { width, height };
}

bool BackButton::event(QEvent* e)
{
    // The base class must handle the event first, since a press or release changes isDown(), which
    // updateAlpha() reads.
    const bool handled = ProgressButton::event(e);
    updateAlpha();
    return handled;
}

void BackButton::paintEvent(QPaintEvent*)
{
    // The icon and the label draw themselves; the button has no face of its own.
}

void BackButton::resizeEvent(QResizeEvent* e)
{
    ProgressButton::resizeEvent(e);
    layoutContent();
}

void BackButton::layoutContent()
{
    iconImageView_->move(0, (height() - kIconHeight) / 2);
    if (textLabel_) {
        const int left = kIconWidth + kTitleSpacing;
        // In a button narrower than 19 the title gets width 0 instead of a negative one.
        textLabel_->setGeometry(left, 0, std::max(0, width() - left), height());
    }
}

void BackButton::updateAlpha()
{
    const qreal alpha = isDown() ? 0.5 : 1.0;
    if (alpha == alpha_)
        return;
    alpha_ = alpha;
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect()))
        effect->setOpacity(alpha_);
}

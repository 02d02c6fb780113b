#include "Controllers/MainWorkflow/PromotionPage/UserInterface/View/View/PromotionPageView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/Extensions/ScreenType.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Core/BoundedImage.h"
#include "Platform/Core/SvgImage.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/WebView.h"

#include <QLabel>
#include <QPalette>

using ui::Layout;
using ui::LayoutAttribute;

namespace {

const QString kNavy = QStringLiteral("#141e55");

} // namespace

PromotionPageView::PromotionPageView(QWidget* parent)
    : QWidget(parent)
    , small_(screenType() == ScreenType::iPhone5)
{
    resize(ui::Screen::main().bounds().toSize());
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    Layout::setLayoutHook(this, [this] { showImage(); });
}

PromotionPageView::~PromotionPageView()
{
    if (descriptionWebView_) {
        descriptionWebView_->setNavigationDelegate(nullptr);
    }
}

QLabel* PromotionPageView::imageView()
{
    if (!imageView_) {
        imageView_ = new QLabel(this);
        imageView_->setAlignment(Qt::AlignCenter);
        imageView_->setScaledContents(false);
        imageView_->lower();
        Layout::equal(imageView_, LayoutAttribute::top, this, LayoutAttribute::top);
        Layout::equal(imageView_, LayoutAttribute::left, this, LayoutAttribute::left);
        Layout::equal(imageView_, LayoutAttribute::right, this, LayoutAttribute::right);
        Layout::equal(imageView_, LayoutAttribute::height, kImageHeight);
    }
    return imageView_;
}

ProgressButton* PromotionPageView::closeButton()
{
    if (!closeButton_) {
        QWidget* below = imageView();
        closeButton_ = new ProgressButton(this);
        closeButton_->setBackgroundColor(Qt::white);
        closeButton_->setCornerRadius(kCloseButtonSize / 2.0);
        closeButton_->setImage(ui::SvgImage::pixmap(QStringLiteral("close"), QSize(kCloseButtonSize, kCloseButtonSize),
                                                    colorFromHex(kNavy), ui::Screen::main().scale()));
        closeButton_->stackUnder(below);
        below->stackUnder(closeButton_);
        const int inset = small_ ? 19 : 22;
        Layout::equal(closeButton_, LayoutAttribute::width, kCloseButtonSize);
        Layout::equal(closeButton_, LayoutAttribute::height, kCloseButtonSize);
        Layout::equal(closeButton_, LayoutAttribute::top, this, LayoutAttribute::top, inset);
        Layout::equal(closeButton_, LayoutAttribute::right, this, LayoutAttribute::right, -inset);
    }
    return closeButton_;
}

ui::Label* PromotionPageView::titleLabel()
{
    if (!titleLabel_) {
        QWidget* above = imageView();
        titleLabel_ = new ui::Label(this);
        titleLabel_->setTextColor(colorFromHex(kNavy));
        titleLabel_->setFont(brandFont(small_ ? 16 : 20, BrandFontWeight::bold));
        titleLabel_->setAlignment(Qt::AlignCenter);
        titleLabel_->setNumberOfLines(0);
        Layout::equal(titleLabel_, LayoutAttribute::top, above, LayoutAttribute::bottom, 24);
        Layout::equal(titleLabel_, LayoutAttribute::left, this, LayoutAttribute::left, kMargin);
        Layout::equal(titleLabel_, LayoutAttribute::right, this, LayoutAttribute::right, -kMargin);
    }
    return titleLabel_;
}

ui::WebView* PromotionPageView::descriptionWebView()
{
    if (!descriptionWebView_) {
        QWidget* above = titleLabel();
        descriptionWebView_ = new ui::WebView(this);
        descriptionWebView_->setNavigationDelegate(this);
        descriptionWebView_->setAttribute(Qt::WA_OpaquePaintEvent, false);
        Layout::equal(descriptionWebView_, LayoutAttribute::top, above, LayoutAttribute::bottom, 18);
        Layout::equal(descriptionWebView_, LayoutAttribute::left, this, LayoutAttribute::left, kMargin);
        Layout::equal(descriptionWebView_, LayoutAttribute::right, this, LayoutAttribute::right, -kMargin);
        descriptionBottomConstraint_ = Layout::equal(descriptionWebView_, LayoutAttribute::bottom, this,
                                                     LayoutAttribute::bottom, -kButtonMargin);
    }
    return descriptionWebView_;
}

ProgressButton* PromotionPageView::informationButton()
{
    if (!informationButton_) {
        descriptionWebView();
        informationButton_ = new ProgressButton(this);
        informationButton_->setTitleColor(Qt::white);
        informationButton_->setBackgroundColor(colorFromHex(kNavy));
        informationButton_->setFont(brandFont(small_ ? 14 : 15, BrandFontWeight::regular));
        Layout::equal(informationButton_, LayoutAttribute::left, this, LayoutAttribute::left, kButtonMargin);
        Layout::equal(informationButton_, LayoutAttribute::right, this, LayoutAttribute::right, -kButtonMargin);
        Layout::equal(informationButton_, LayoutAttribute::bottom, this, LayoutAttribute::bottom, -kButtonMargin);
        Layout::equal(informationButton_, LayoutAttribute::height, kButtonHeight);
        setInformationButtonExtruded(true);
    }
    return informationButton_;
}

void PromotionPageView::setInformationButtonExtruded(bool extruded)
{
    if (informationButtonExtrudeConstraint_) {
        informationButtonExtrudeConstraint_->remove();
        informationButtonExtrudeConstraint_.reset();
    }
    if (descriptionBottomConstraint_) {
        descriptionBottomConstraint_->remove();
        descriptionBottomConstraint_.reset();
    }
    if (extruded) {
        informationButtonExtrudeConstraint_ = Layout::equal(descriptionWebView(), LayoutAttribute::bottom,
                                                            informationButton_, LayoutAttribute::top);
    } else {
        descriptionBottomConstraint_ = Layout::equal(descriptionWebView(), LayoutAttribute::bottom, this,
                                                     LayoutAttribute::bottom, -kButtonMargin);
    }
}

void PromotionPageView::configure(const PromotionDomainModel& promotion)
{
    titleLabel()->setText(promotion.title);
    descriptionWebView()->loadHTMLString(promotion.formattedDescription);
    informationButton()->setTitle(promotion.buttonText.toUpper());
    informationButton()->setVisible(promotion.showButton);
    setInformationButtonExtruded(promotion.showButton);
}

void PromotionPageView::setImage(const std::optional<QByteArray>& bytes)
{
    // Decoded away from the window's thread, within the picture bounds.
    ui::BoundedImage::decodeInBackground(bytes.value_or(QByteArray()), this, [this](QImage image) {
        image_ = std::move(image);
        showImage();
        emit imageApplied();
    });
}

void PromotionPageView::showImage()
{
    if (!imageView_) {
        return;
    }
    // Fills the frame, keeping the picture's proportions, cut to the frame around its centre.
    const QSize frame = Layout::frame(imageView_).size().toSize();
    if (image_.cacheKey() == shownImageKey_ && frame == shownFrame_) {
        return;
    }
    shownImageKey_ = image_.cacheKey();
    shownFrame_ = frame;
    if (image_.isNull() || frame.isEmpty()) {
        imageView_->clear();
        return;
    }
    const qreal scale = ui::Screen::main().scale();
    const QSize pixels = frame * scale;
    QImage cut = ui::BoundedImage::aspectFilled(image_, pixels);
    cut.setDevicePixelRatio(scale);
    imageView_->setPixmap(QPixmap::fromImage(cut));
}

PromotionPageView::Policy PromotionPageView::decidePolicy(ui::WebView&, Kind kind, const std::optional<QUrl>& url)
{
    if (kind == Kind::linkActivated && url) {
        if (linkHandler_) {
            linkHandler_(url->toString(QUrl::FullyEncoded));
        }
        return Policy::cancel;
    }
    return Policy::allow;
}

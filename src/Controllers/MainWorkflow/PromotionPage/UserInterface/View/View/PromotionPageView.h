#pragma once

#include "Library/BusinessLogic/Models/News/PromotionDomainModel.h"
#include "Platform/Widgets/LayoutConstraint.h"
#include "Platform/Widgets/WebViewNavigationDelegate.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class ProgressButton;
class QLabel;

namespace ui {
class Label;
class WebView;
} // namespace ui

// The promotion page's root view: the picture across the top (183 points, filled and clipped),
// a round close button over its top-right corner, the title, the description (server HTML in a
// web view that runs no script and fetches nothing) and, when the promotion asks for it, the
// button to the promotion's page. Small phones (the 1136-pixel class) get the smaller sizes.
// Links in the description are not followed: each goes to the link handler.
class PromotionPageView : public QWidget, public ui::WebViewNavigationDelegate
{
    Q_OBJECT

public:
    static constexpr int kImageHeight = 183;
    static constexpr int kCloseButtonSize = 44;
    static constexpr int kMargin = 16;
    static constexpr int kButtonMargin = 32;
    static constexpr int kButtonHeight = 44;

    explicit PromotionPageView(QWidget* parent = nullptr);
    ~PromotionPageView() override;

    ProgressButton* closeButton();
    QLabel* imageView();
    ui::Label* titleLabel();
    ui::WebView* descriptionWebView();
    ProgressButton* informationButton();

    void configure(const PromotionDomainModel& promotion);
    // From any thread: the picture decoded from the data, or none (no data, or data that is no
    // image), shown on a later pass of the main thread's event loop.
    void setImage(const std::optional<QByteArray>& bytes);
    // The picture shown, null without one.
    const QImage& image() const { return image_; }

    void setLinkHandler(std::function<void(const QString&)> handler) { linkHandler_ = std::move(handler); }

    // Whether the button is shown and the description ends at its top.
    bool isInformationButtonExtruded() const { return informationButtonExtrudeConstraint_.has_value(); }

    // ui::WebViewNavigationDelegate
    Policy decidePolicy(ui::WebView& webView, Kind kind, const std::optional<QUrl>& url) override;

signals:
    // A setImage() has taken effect (with a picture or without).
    void imageApplied();

private:
    void setInformationButtonExtruded(bool extruded);
    void showImage();

    std::optional<ui::LayoutConstraint> informationButtonExtrudeConstraint_;
    // The description's bottom 32 points above the view's, while the button is hidden.
    std::optional<ui::LayoutConstraint> descriptionBottomConstraint_;
    ProgressButton* closeButton_ = nullptr;
    QLabel* imageView_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    ui::WebView* descriptionWebView_ = nullptr;
    ProgressButton* informationButton_ = nullptr;
    QImage image_;
    // What the image view shows now: the picture's key and the frame it was cut for.
    qint64 shownImageKey_ = 0;
    QSize shownFrame_;
    std::function<void(const QString&)> linkHandler_;
    bool small_;
};

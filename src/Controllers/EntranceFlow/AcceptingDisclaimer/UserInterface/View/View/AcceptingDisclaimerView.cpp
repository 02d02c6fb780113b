/*
 * Shows the terms document in a web view above an accept button. The constructor makes the button,
 * the first layout pass places it, and the first show() with a location makes the card and its web
 * view in the space above the button. Taps and links leave through the delegate and are dropped
 * while none is set.
 */
#include "Controllers/EntranceFlow/AcceptingDisclaimer/UserInterface/View/View/AcceptingDisclaimerView.h"

#include "Controllers/EntranceFlow/AcceptingDisclaimer/UserInterface/View/View/AcceptingDisclaimerViewDelegate.h"
#include "L10n.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/Extensions/LinkHandOver.h"
#include "Library/UI/Extensions/SafeAreaInsets.h"
#include "Library/UI/ReusableViews/ShadowButton.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"
#include "Platform/Widgets/WebView.h"

#include <QPointer>

using ui::Layout;
using ui::LayoutAttribute;

AcceptingDisclaimerView::AcceptingDisclaimerView(QWidget* parent)
    : QWidget(parent)
{
    ui::ViewLook::of(this)->setBackgroundColor(Qt::white);

    acceptButton_ = new ShadowButton(this);
    acceptButton_->title = L10n::acceptingDisclaimerButtonAcceptTitle().toUpper();
    acceptButton_->setTitle(acceptButton_->title);
    acceptButton_->setTitleColor(Qt::white);
    acceptButton_->setFont(brandFont(15, BrandFontWeight::regular));
    acceptButton_->setBackgroundColor(colorFromHex(QStringLiteral("141e55")));
    QPointer<AcceptingDisclaimerView> weakSelf(this);
    acceptButton_->setActionBlock([weakSelf] {
        if (weakSelf && weakSelf->delegate_)
            weakSelf->delegate_->didTapAccept();
    });
    Layout::setFirstLayoutHook(this, [this] { layoutAcceptButton(); });
}

AcceptingDisclaimerView::~AcceptingDisclaimerView()
{
    // The web view is a descendant of this widget, so the QWidget base deletes it after this body,
    // when the navigation delegate part of this object is already destroyed. Clearing the pointer
    // keeps the web view from calling into that part.
    if (disclaimerWebView_)
        disclaimerWebView_->setNavigationDelegate(nullptr);
}

void AcceptingDisclaimerView::layoutAcceptButton()
{
    // Later passes leave here, so the four constraints are not added a second time.
    if (!firstLayout_)
        return;
    firstLayout_ = false;
    // The inset lifts the button further: with an inset of 34 points its lower edge lies 16 + 34 =
    // 50 points above the view's.
    const qreal bottomInset = safeAreaInsets(*this).bottom();
    acceptButtonConstraints_ = {
        Layout::equal(acceptButton_, LayoutAttribute::left, this, LayoutAttribute::left, kMargin),
        Layout::equal(acceptButton_, LayoutAttribute::right, this, LayoutAttribute::right, -kMargin),
        Layout::equal(acceptButton_, LayoutAttribute::height, kButtonHeight),
        Layout::equal(acceptButton_, LayoutAttribute::bottom, this, LayoutAttribute::bottom, -kMargin - bottomInset),
    };
}

void AcceptingDisclaimerView::makeWebView()
{
    webViewContainer_ = new QWidget(this);
    ui::ViewLook* look = ui::ViewLook::of(webViewContainer_);
    look->setClipsToBounds(false);
    // The page fills the container white: with the same background the shadow takes its rectangle.
    look->setBackgroundColor(Qt::white);
    look->setShadow({ Qt::black, 0.1, QPointF(1, 0), 3 });
    Layout::equal(webViewContainer_, LayoutAttribute::left, this, LayoutAttribute::left, kMargin);
    Layout::equal(webViewContainer_, LayoutAttribute::right, this, LayoutAttribute::right, -kMargin);
    Layout::equal(webViewContainer_, LayoutAttribute::top, this, LayoutAttribute::top, kMargin);
    // The lower edge is tied to the button, not to the view, so the card ends 16 points above the
    // button whatever the inset is.
    Layout::equal(webViewContainer_, LayoutAttribute::bottom, acceptButton_, LayoutAttribute::top, -kMargin);

    disclaimerWebView_ = new ui::WebView(webViewContainer_);
    disclaimerWebView_->setNavigationDelegate(this);
    Layout::pinEdges(disclaimerWebView_, webViewContainer_);
    // Qt keeps a child hidden when it is added to a parent already on screen, and the first show()
    // may come that late, so both widgets are shown explicitly.
    webViewContainer_->show();
    disclaimerWebView_->show();
}

// Without a location nothing is made and the web view stays null; a later call with one loads into
// the web view that the first such call made.
void AcceptingDisclaimerView::show(const std::optional<QUrl>& url)
{
    if (!url)
        return;
    if (!disclaimerWebView_)
        makeWebView();
    disclaimerWebView_->load(*url);
}

ui::WebViewNavigationDelegate::Policy AcceptingDisclaimerView::decidePolicy(ui::WebView&, Kind kind,
                                                                            const std::optional<QUrl>& url)
{
    // The view keeps its document.
    return handOverLinks(this, kind, url, [this](const QString& address) {
        // The policy itself comes from handOverLinks(); this callback just passes the address on.
        if (delegate_)
            delegate_->didTapLink(address);
    });
}

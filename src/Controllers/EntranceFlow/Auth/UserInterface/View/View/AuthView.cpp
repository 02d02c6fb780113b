/*
 * Builds the login form from child widgets, places them by constraints and keeps the state that
 * decides what the login button says and does. Taps go out through the delegate, while states come
 * in through setAuthState, which renders at once. The view also sets the login state itself when
 * the field is edited. The button's action is replaced on each render, so its title and its effect
 * change together.
 */
#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthView.h"

#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthViewDelegate.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/Extensions/ScreenType.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Core/SvgImage.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TapGestureRecognizer.h"
#include "Platform/Widgets/TextField.h"

#include <L10n.h>

#include <QGuiApplication>
#include <QPalette>

namespace {

using ui::Layout;
using ui::LayoutAttribute;

QColor darkBlue()
{
    return colorFromHex(QStringLiteral("#141e55"));
}

} // namespace

AuthView::AuthView(QWidget* parent)
    : QWidget(parent)
{
    // Both parts are needed for a white background: the flag makes Qt fill the widget, and the
    // palette's Window colour is what it fills with.
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    resize(ui::Screen::main().bounds().toSize());
    // The views come first, because the constraints use the widgets that setupViews creates.
    setupViews();
    setupConstraints();
}

AuthView::~AuthView()
{
    // This runs before QWidget's destructor deletes the child field, so the field cannot call back
    // into a view that is already partly destroyed.
    emailTextField_->setDelegate(nullptr);
}

void AuthView::setupViews()
{
    closeButton_ = new ProgressButton(this);
    // The icon is drawn at the screen's pixel ratio to stay sharp; without an application object
    // the ratio is 1.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QString closeImage = QStringLiteral("close");
    closeButton_->setImage(ui::SvgImage::pixmap(closeImage, ui::SvgImage::naturalSize(closeImage), darkBlue(), ratio));
    // The delegate is looked up at the tap, not now, so it can be set after construction; until
    // then a tap does nothing.
    closeButton_->setActionBlock([this] {
        if (delegate_)
            delegate_->didTapClose();
    });

    loginLabel_ = new ui::Label(L10n::authLoginLabelTitle().toUpper(), this);
    loginLabel_->setTextColor(darkBlue());
    loginLabel_->setFont(brandFont(24, BrandFontWeight::bold));
    loginLabel_->setAlignment(Qt::AlignCenter);

    descriptionLabel_ = new ui::Label(L10n::authDescriptionLabelTitle(), this);
    descriptionLabel_->setTextColor(colorFromHex(QStringLiteral("#4c4c4c")));
    descriptionLabel_->setFont(brandFont(15, BrandFontWeight::light));
    descriptionLabel_->setNumberOfLines(0);
    descriptionLabel_->setAlignment(Qt::AlignCenter);

    emailTextField_ = new ui::TextField(this);
    emailTextField_->setTextColor(darkBlue());
    emailTextField_->setFont(brandFont(15, BrandFontWeight::light));
    emailTextField_->setPlaceholderText(L10n::authTextfieldPlaceholderText());
    emailTextField_->setPlaceholderColor(colorFromHex(QStringLiteral("999999")));
    // An empty 18-wide view on the left keeps the text off the border; its height of 50 matches
    // the field's height constraint.
    auto* padding = new QWidget();
    padding->setFixedSize(18, 50);
    emailTextField_->setLeftView(padding);
    emailTextField_->setBorder(1, QColor(Qt::lightGray));
    emailTextField_->setReturnKeyType(ui::TextField::ReturnKeyType::done);
    emailTextField_->setKeyboardType(ui::TextField::KeyboardType::emailAddress);
    emailTextField_->setDelegate(this);

    loginButton_ = new ProgressButton(this);
    loginButton_->setTitle(L10n::authLoginButtonOkTitle());
    loginButton_->setTitleColor(Qt::white);
    loginButton_->setFont(brandFont(15, BrandFontWeight::regular));
    loginButton_->setBackgroundColor(darkBlue());
    // The constructor does not call render, so the title and action set here must match render's
    // login branch, as authState_ starts in the login state.
    loginButton_->setActionBlock([this] { loginWithFieldText(); });

    tap_ = new ui::TapGestureRecognizer(this);
    connect(tap_, &ui::TapGestureRecognizer::recognized, this, [this] { emailTextField_->endEditing(); });
}

void AuthView::setupConstraints()
{
    // The inset applies to the top and the right edge alike. In a view 390 wide with inset 22, the
    // 44-wide button spans 324 to 368 across and 22 to 66 down.
    const qreal closeInset = screenType() == ScreenType::iPhone5 ? 19 : 22;
    Layout::equal(closeButton_, LayoutAttribute::width, kCloseButtonSize);
    Layout::equal(closeButton_, LayoutAttribute::height, kCloseButtonSize);
    Layout::equal(closeButton_, LayoutAttribute::top, this, LayoutAttribute::top, closeInset);
    Layout::equal(closeButton_, LayoutAttribute::right, this, LayoutAttribute::right, -closeInset);

    Layout::equal(loginLabel_, LayoutAttribute::bottom, descriptionLabel_, LayoutAttribute::top, -20);
    Layout::equal(loginLabel_, LayoutAttribute::centerX, this, LayoutAttribute::centerX);

    // The form hangs from the vertical centre. In a view 800 high the description ends at 390, the
    // field spans 420 to 470 and the button 490 to 540. The description's bottom is fixed, so a
    // longer text grows upwards and pushes the title up with it.
    Layout::equal(descriptionLabel_, LayoutAttribute::centerX, this, LayoutAttribute::centerX);
    Layout::equal(descriptionLabel_, LayoutAttribute::bottom, this, LayoutAttribute::centerY, -10);
    Layout::equal(descriptionLabel_, LayoutAttribute::left, this, LayoutAttribute::left, 57);
    Layout::equal(descriptionLabel_, LayoutAttribute::right, this, LayoutAttribute::right, -57);

    Layout::equal(emailTextField_, LayoutAttribute::top, this, LayoutAttribute::centerY, 20);
    Layout::equal(emailTextField_, LayoutAttribute::left, this, LayoutAttribute::left, 44);
    Layout::equal(emailTextField_, LayoutAttribute::right, this, LayoutAttribute::right, -44);
    Layout::equal(emailTextField_, LayoutAttribute::height, 50);

    Layout::equal(loginButton_, LayoutAttribute::top, emailTextField_, LayoutAttribute::bottom, 20);
    Layout::equal(loginButton_, LayoutAttribute::left, emailTextField_, LayoutAttribute::left);
    Layout::equal(loginButton_, LayoutAttribute::right, emailTextField_, LayoutAttribute::right);
    Layout::equal(loginButton_, LayoutAttribute::height, emailTextField_, LayoutAttribute::height);
}

void AuthView::setAuthState(const AuthState& state)
{
    authState_ = state;
    render();
}

void AuthView::render()
{
    // The field's text is left alone here, because this branch also runs while the user is typing
    // in it.
    if (!authState_.isConfirm()) {
        loginButton_->setTitle(L10n::authLoginButtonOkTitle());
        loginButton_->setActionBlock([this] { loginWithFieldText(); });
        return;
    }
    if (delegate_)
        delegate_->showEmailConfirmationAlert();
    loginButton_->setTitle(L10n::authLoginButtonConfirmTitle());
    // In the confirm state the button sends no address, so the field's text plays no part in it.
    loginButton_->setActionBlock([this] {
        if (delegate_)
            delegate_->didTapConfirm();
    });
    // Without a stored address the field is emptied.
    emailTextField_->setText(authState_.email().value_or(QString()));
}

void AuthView::loginWithFieldText()
{
    if (delegate_)
        delegate_->didTapLogin(emailTextField_->text());
}

// An edited address is no longer the one waiting for confirmation, so the button goes back to
// logging in. The edit itself is accepted, and the login action reads the field only when it runs.
bool AuthView::shouldChangeCharacters(ui::TextField&, const ui::TextRange&, const QString&)
{
    setAuthState(AuthState::login());
    return true;
}

bool AuthView::shouldReturn(ui::TextField& field)
{
    // Calls the login directly rather than the button's current action, and reads the text before
    // editing ends.
    loginWithFieldText();
    field.endEditing();
    return true;
}

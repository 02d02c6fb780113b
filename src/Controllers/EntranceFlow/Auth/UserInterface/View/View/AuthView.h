#pragma once

#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthState.h"
#include "Platform/Widgets/TextFieldDelegate.h"

#include <QWidget>

class AuthViewDelegate;
class ProgressButton;

namespace ui {
class Label;
class TapGestureRecognizer;
class TextField;
} // namespace ui

// The login screen's content: a close button, the title, the explanation, the e-mail field and
// one button whose title and action follow the state. Every assignment of the state renders it;
// the confirm state asks the delegate for its alert each time. Any edit of the field returns to
// the login state; Return logs in with the field's text in either state.
class AuthView : public QWidget, public ui::TextFieldDelegate
{
    Q_OBJECT

public:
    static constexpr int kCloseButtonSize = 44;

    explicit AuthView(QWidget* parent = nullptr);
    ~AuthView() override;

    // Not owned: the controller owns this view and outlives it.
    void setDelegate(AuthViewDelegate* delegate) { delegate_ = delegate; }

    const AuthState& authState() const { return authState_; }
    void setAuthState(const AuthState& state);

    ProgressButton* closeButton() const { return closeButton_; }
    ui::Label* loginLabel() const { return loginLabel_; }
    ui::Label* descriptionLabel() const { return descriptionLabel_; }
    ui::TextField* emailTextField() const { return emailTextField_; }
    ProgressButton* loginButton() const { return loginButton_; }

    bool shouldChangeCharacters(ui::TextField& field, const ui::TextRange& range, const QString& replacement) override;
    bool shouldReturn(ui::TextField& field) override;

private:
    void setupViews();
    void setupConstraints();
    void loginWithFieldText();
    void render();

    AuthViewDelegate* delegate_ = nullptr;
    AuthState authState_ = AuthState::login();
    ProgressButton* closeButton_ = nullptr;
    ui::Label* loginLabel_ = nullptr;
    ui::Label* descriptionLabel_ = nullptr;
    ui::TextField* emailTextField_ = nullptr;
    ProgressButton* loginButton_ = nullptr;
    ui::TapGestureRecognizer* tap_ = nullptr;
};

#pragma once

#include "Library/UI/ReusableViews/ProgressButton.h"

#include <QPointer>

class QLabel;

namespace ui {
class Label;
}

// The back button of navigation bars: a small back arrow and a white title; shown at half
// opacity while pressed.
class BackButton : public ProgressButton
{
    Q_OBJECT

public:
    static constexpr int kIconWidth = 11;
    static constexpr int kIconHeight = 24;
    static constexpr int kTitleSpacing = 8;

    explicit BackButton(QWidget* parent = nullptr, ActionTimeOutValidator::Clock clock = {});

    // Made on first use.
    ui::Label* textLabel();
    QLabel* iconImageView() const { return iconImageView_; }

    // 0.5 while pressed, 1 otherwise.
    qreal alpha() const { return alpha_; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContent();
    void updateAlpha();

    QPointer<ui::Label> textLabel_;
    QLabel* iconImageView_ = nullptr;
    qreal alpha_ = 1.0;
};

#pragma once

#include "Library/UI/ReusableViews/ProgressButton.h"

#include <QString>

// A white button with a faint shadow to its right. `title` is a text its owner keeps with it; the
// button never reads it.
class ShadowButton : public ProgressButton
{
    Q_OBJECT

public:
    static constexpr qreal kShadowOpacity = 0.1;
    static constexpr qreal kShadowRadius = 3.0;

    explicit ShadowButton(QWidget* parent = nullptr, ActionTimeOutValidator::Clock clock = {});

    QString title;
};

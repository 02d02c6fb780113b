#pragma once

#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Library/Constants/ProductEnumerations.h"

#include <QWidget>

namespace ui {
class Label;
}

// A product's direction as a coloured pill: CALL or LONG on green, PUT or SHORT on red, in white
// capitals. Configuring shows the badge.
class StrikeTypeView : public QWidget
{
    Q_OBJECT

public:
    explicit StrikeTypeView(QWidget* parent = nullptr);

    void configure(K::StrikeType strikeType);
    void configure(MiniFutureDomainModel::StrikeType strikeType);

    ui::Label* titleLabel();

private:
    void showType(const QString& rawValue, bool positive);

    ui::Label* titleLabel_ = nullptr;
};

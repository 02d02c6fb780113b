#pragma once

#include "Library/UI/ReusableViews/Cell/ArrowCard/ArrowCardCell.h"

#include <memory>

class DisclaimersCellViewModel;

// A light grey card with the document's title on the left and an arrow on the right.
class DisclaimersCell : public ArrowCardCell
{
    Q_OBJECT

public:
    explicit DisclaimersCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<DisclaimersCellViewModel>& model);
};

#pragma once

#include <QByteArray>

#include <optional>

// What the promotion page's interactor hands its presenter.
class PromotionPageInteractorOutput
{
public:
    virtual ~PromotionPageInteractorOutput() = default;

    // The picture's bytes, or nothing when there is no picture to show.
    virtual void setImage(const std::optional<QByteArray>& data) = 0;
};

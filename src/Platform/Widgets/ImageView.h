#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace ui {

// Shows one of our SVG images by name, scaled to fill the view while keeping its aspect ratio
// (scale-aspect-fill): the image covers the whole view and what reaches beyond it is clipped.
// With a tint every painted pixel of the image takes that colour. Rendered on the painter's
// device pixel ratio, so it stays sharp at any scale. Touches pass through to what lies below.
class ImageView : public QWidget
{
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);
    explicit ImageView(const QString& imageName, QWidget* parent = nullptr);

    QString imageName() const { return imageName_; }
    void setImageName(const QString& name);

    std::optional<QColor> tintColor() const { return tint_; }
    void setTintColor(const std::optional<QColor>& color);

    // The image's rectangle in the view's coordinates: centred, at least as large as the view on
    // both axes, with the image's aspect ratio. Empty when there is no such image.
    QRectF imageRect() const;

    // The image's own size (its SVG's declared size).
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString imageName_;
    std::optional<QColor> tint_;
};

} // namespace ui

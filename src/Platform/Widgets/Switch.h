#pragma once

#include <QAbstractButton>
#include <QColor>

class QVariantAnimation;

namespace ui {

// An on/off switch: a rounded track, filled with the on-tint when on, and a round thumb.
// valueChanged is raised only when the user flips it, never by setOn().
class Switch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit Switch(QWidget* parent = nullptr);

    bool isOn() const { return isChecked(); }
    void setOn(bool on, bool animated = false);

    QColor onTintColor() const { return onTint_; }
    void setOnTintColor(const QColor& color);
    // The tint of the off state: the track's outline while off, fading out as the thumb moves
    // on. Invalid (the default): no outline.
    QColor tintColor() const { return tint_; }
    void setTintColor(const QColor& color);

    QSize sizeHint() const override;

signals:
    void valueChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    void moveThumb(bool animated);

    QColor onTint_ = QColor(0x34, 0xC7, 0x59);
    QColor tint_;
    qreal thumbPosition_ = 0; // 0 off, 1 on
    QVariantAnimation* animation_ = nullptr;
};

} // namespace ui

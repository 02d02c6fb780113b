#pragma once

#include <QRectF>

// One dot of a range slider: a white ring on the track at a selected value, drawn by its slider.
// It is made only with its value; it is hidden until the slider lays it out, and hidden again when
// it would start left of the track (keeping the frame it had).
class SelectedValueLayer
{
public:
    explicit SelectedValueLayer(double selectedValue)
        : selectedValue_(selectedValue)
    {
    }

    double selectedValue() const { return selectedValue_; }

    // In the track's coordinates.
    QRectF frame;
    bool hidden = true;

private:
    double selectedValue_;
};

#pragma once

#include "Library/Extensions/BrandFont.h"

#include <QString>
#include <Qt>

class QWidget;

namespace ui {
class Label;
}

// A one-line label of the kit in the brand font, in a text colour given as hex text, made as a
// child of the parent.
ui::Label* makeKitLabel(QWidget* parent, double size, BrandFontWeight weight, const QString& colorHex,
                        Qt::Alignment alignment);

#pragma once

#include <QtGlobal>

namespace ui {
class Label;
}

// The height the label's plain text needs in its font at a width, every wrapped line counted with
// the font's leading, not rounded. The label's line limit and attributed runs play no part.
qreal requiredHeight(const ui::Label& label, qreal width);

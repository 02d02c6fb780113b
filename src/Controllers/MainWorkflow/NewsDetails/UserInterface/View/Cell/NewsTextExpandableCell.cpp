/*
 * Lays out and draws the news text row. The separator and the label are created on first request,
 * which the constructor makes at once, and are pinned to the content view. update puts the model's
 * text into the label, and heightForWidth then derives the row's height from that label and the
 * same insets that pin it. The separator has no painting code of its own: the cell watches it as
 * an event filter and paints the line in its place.
 */
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/Cell/NewsTextExpandableCell.h"

#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/Cell/NewsTextExpandableCellViewModel.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Core/AttributedString.h"
#include "Platform/Widgets/Hairline.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

const QColor kSeparatorColor = colorFromHex(QStringLiteral("e9e9e9"));

} // namespace

NewsTextExpandableCell::NewsTextExpandableCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    topSeparator();
    expandableTextLabel();
}

QWidget* NewsTextExpandableCell::topSeparator()
{
    if (!topSeparator_) {
        QWidget* content = contentView();
        // One device pixel: no widget is a fraction of a point high, so the line is painted.
        topSeparator_ = new QWidget(content);
        // Clicks on the line go through to what lies beneath it.
        topSeparator_->setAttribute(Qt::WA_TransparentForMouseEvents);
        topSeparator_->installEventFilter(this);
        Layout::equal(topSeparator_, A::top, content, A::top);
        Layout::equal(topSeparator_, A::left, content, A::left);
        Layout::equal(topSeparator_, A::right, content, A::right);
        // Rounded up to whole points so that the line fits: a thickness of 0.5 gives a widget 1
        // point high, and eventFilter draws the thin line along its top edge.
        Layout::equal(topSeparator_, A::height, std::ceil(ui::Hairline::thickness()));
        topSeparator_->show();
    }
    return topSeparator_;
}

ui::Label* NewsTextExpandableCell::expandableTextLabel()
{
    if (!expandableTextLabel_) {
        QWidget* content = contentView();
        expandableTextLabel_ = new ui::Label(content);
        expandableTextLabel_->setTextColor(colorFromHex(QStringLiteral("#4c4c4c")));
        expandableTextLabel_->setFont(brandFont(16, BrandFontWeight::light));
        expandableTextLabel_->setAlignment(Qt::AlignLeft);
        expandableTextLabel_->setNumberOfLines(0);
        // heightForWidth adds the same insets; changing them in one place only would cut the text
        // off or leave a gap.
        Layout::pinEdges(expandableTextLabel_, content, QMarginsF(kTextInsets));
        expandableTextLabel_->show();
    }
    return expandableTextLabel_;
}

void NewsTextExpandableCell::update(const std::shared_ptr<NewsTextExpandableCellViewModel>& model)
{
    // A null model leaves the earlier text in place.
    if (!model) {
        return;
    }
    // Plain text: the service's text is never read as markup.
    ui::AttributedString text(model->item.text);
    ui::TextAttributes paragraph;
    paragraph.lineHeightMultiple = kLineHeightMultiple;
    // The range covers the whole text, counted in QString's UTF-16 units, so the line height is
    // the same throughout.
    text.addAttributes(0, int(model->item.text.size()), paragraph);
    expandableTextLabel()->setAttributedText(text);
    // The height depends on the text, so the layout has to be told to ask for it again.
    updateGeometry();
}

// For a width of 375 the label gets 375 - 24 - 24 = 327; if the text needs 72 there, the row is 16
// + 72 + 27 = 115 high. A width below 48 is measured as 0 rather than as a negative number. The
// field is read directly because the creating getter is not const.
int NewsTextExpandableCell::heightForWidth(int width) const
{
    if (!expandableTextLabel_) {
        return 0;
    }
    const int labelWidth = std::max(0, width - kTextInsets.left() - kTextInsets.right());
    return kTextInsets.top() + expandableTextLabel_->heightForWidth(labelWidth) + kTextInsets.bottom();
}

bool NewsTextExpandableCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == topSeparator_ && event->type() == QEvent::Paint) {
        QPainter painter(topSeparator_);
        ui::Hairline::paint(painter, ui::Hairline::along(QRectF(topSeparator_->rect()), Qt::TopEdge), kSeparatorColor);
        // Ends the paint event here, so the separator's own handler doesn't run; other events go
        // on to the base class.
        return true;
    }
    return ui::TableViewCell::eventFilter(watched, event);
}

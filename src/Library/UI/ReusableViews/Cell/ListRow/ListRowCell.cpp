/*
 * Builds a list row and sets its six texts together. The five value labels share one helper, which
 * differs only by column, colour and alignment. The name is made against the strike label, so
 * asking for the name makes the strike too.
 */
#include "Library/UI/ReusableViews/Cell/ListRow/ListRowCell.h"

#include "Library/UI/ReusableViews/View/ListRowViews.h"
#include "Platform/Widgets/Label.h"

namespace {

// A value label on its column, made on first use.
ui::Label* valueLabel(ui::Label*& label, QWidget* contentView, int column, const char* colorHex,
                      Qt::Alignment alignment)
{
    // label refers to the caller's member, so the assignment below is what lets later calls find
    // it; taken by value, each call would add another label.
    if (!label) {
        label = makeListValueLabel(contentView, column, QString::fromLatin1(colorHex), alignment);
    }
    return label;
}

} // namespace

ListRowCell::ListRowCell(QWidget* parent)
    : TableViewCell(parent)
{
    // Made at once, so that a row not yet bound already shows its line.
    bottomSeparator();
}

ui::Label* ListRowCell::nameLabel()
{
    if (!nameLabel_) {
        nameLabel_ = makeListNameLabel(contentView(), strikeLabel());
    }
    return nameLabel_;
}

ui::Label* ListRowCell::askLabel()
{
    return valueLabel(askLabel_, contentView(), 0, "4c4c4c", Qt::AlignLeft);
}

ui::Label* ListRowCell::bidLabel()
{
    return valueLabel(bidLabel_, contentView(), 1, "4c4c4c", Qt::AlignLeft);
}

ui::Label* ListRowCell::typeLabel()
{
    return valueLabel(typeLabel_, contentView(), 2, "999999", Qt::AlignRight);
}

ui::Label* ListRowCell::expiryLabel()
{
    return valueLabel(expiryLabel_, contentView(), 3, "4c4c4c", Qt::AlignRight);
}

ui::Label* ListRowCell::strikeLabel()
{
    return valueLabel(strikeLabel_, contentView(), 4, "4c4c4c", Qt::AlignRight);
}

HairlineView* ListRowCell::bottomSeparator()
{
    if (!bottomSeparator_) {
        bottomSeparator_ = makeListRowSeparator(contentView());
    }
    return bottomSeparator_;
}

// Empty texts are set as well, or a reused row would keep those of its previous record.
void ListRowCell::setTexts(const Texts& texts)
{
    nameLabel()->setText(texts.name);
    askLabel()->setText(texts.ask);
    bidLabel()->setText(texts.bid);
    typeLabel()->setText(texts.type);
    expiryLabel()->setText(texts.expiry);
    strikeLabel()->setText(texts.strike);
}

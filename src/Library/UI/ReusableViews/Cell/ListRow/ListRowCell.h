#pragma once

#include "Platform/Widgets/TableViewCell.h"

#include <QString>

class HairlineView;

namespace ui {
class Label;
}

// The row of the warrant and mini-future lists, 49 high: the name, then ask, bid, the direction,
// expiry and strike (financing level) on the shared columns (listColumnOffsets, read when a
// label is made), over a light line. The separator is made with the cell, the labels on first
// use. A list's cell binds its record through setTexts, which sets all six texts.
class ListRowCell : public ui::TableViewCell
{
public:
    explicit ListRowCell(QWidget* parent = nullptr);

    ui::Label* nameLabel();
    ui::Label* askLabel();
    ui::Label* bidLabel();
    ui::Label* typeLabel();
    ui::Label* expiryLabel();
    ui::Label* strikeLabel();
    HairlineView* bottomSeparator();

protected:
    struct Texts {
        QString name, ask, bid, type, expiry, strike;
    };
    void setTexts(const Texts& texts);

private:
    ui::Label* nameLabel_ = nullptr;
    ui::Label* askLabel_ = nullptr;
    ui::Label* bidLabel_ = nullptr;
    ui::Label* typeLabel_ = nullptr;
    ui::Label* expiryLabel_ = nullptr;
    ui::Label* strikeLabel_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
};

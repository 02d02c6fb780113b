#pragma once

#include <QWidget>

class HairlineView;

namespace ui {
class Label;
}

// The column titles of the mini-futures list: BID and ASK in capitals, "Financing level" and
// "Expiry" as localized, each on its column (listColumnOffsets, read when the view is made), over
// a grey line. The long-or-short column has no title. Everything is made with the view.
class MiniFuturesColumnsHeaderView : public QWidget
{
    Q_OBJECT

public:
    explicit MiniFuturesColumnsHeaderView(QWidget* parent = nullptr);

    ui::Label* askLabel() const { return askLabel_; }
    ui::Label* bidLabel() const { return bidLabel_; }
    ui::Label* expiryLabel() const { return expiryLabel_; }
    ui::Label* strikeLabel() const { return strikeLabel_; }
    HairlineView* bottomSeparator() const { return bottomSeparator_; }

private:
    ui::Label* askLabel_ = nullptr;
    ui::Label* bidLabel_ = nullptr;
    ui::Label* expiryLabel_ = nullptr;
    ui::Label* strikeLabel_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
};

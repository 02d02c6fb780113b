#pragma once

#include <QWidget>

class HairlineView;

namespace ui {
class Label;
}

// The column titles of the warrants list: BID and ASK in capitals, "Strike" and "Expiry" as
// localized, each on its column (listColumnOffsets, read when the view is made), over a grey line.
// The call-or-put column has no title. Everything is made with the view.
class WarrantsColumnsHeaderView : public QWidget
{
    Q_OBJECT

public:
    explicit WarrantsColumnsHeaderView(QWidget* parent = nullptr);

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

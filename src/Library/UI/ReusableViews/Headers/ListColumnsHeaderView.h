#pragma once

#include <QString>
#include <QWidget>

class HairlineView;

namespace ui {
class Label;
}

// The column titles of the warrant and mini-future lists: BID and ASK in capitals, the strike
// column's title and "Expiry" as localized, each on its column (listColumnOffsets, read when the
// view is made), over a grey line. The direction column has no title. Everything is made with the
// view.
class ListColumnsHeaderView : public QWidget
{
    Q_OBJECT

public:
    ListColumnsHeaderView(const QString& strikeTitle, QWidget* parent);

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

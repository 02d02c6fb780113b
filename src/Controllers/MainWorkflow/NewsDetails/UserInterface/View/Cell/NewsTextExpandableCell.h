#pragma once

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class NewsTextExpandableCellViewModel;

namespace ui {
class Label;
}

// The news text: grey light 16 with a line height of 1.5, on as many lines as it needs, 16 points
// below a hairline along the row's top, 24 points in from both sides and 27 above the row's
// bottom. The row is as high as its text (automatic row heights); it has no collapsed state.
class NewsTextExpandableCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kLineHeightMultiple = 1.5;
    static constexpr QMargins kTextInsets { 24, 16, 24, 27 };

    explicit NewsTextExpandableCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<NewsTextExpandableCellViewModel>& model);

    QWidget* topSeparator();
    ui::Label* expandableTextLabel();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* topSeparator_ = nullptr;
    ui::Label* expandableTextLabel_ = nullptr;
};

#pragma once

#include <QWidget>

namespace ui {
class Label;
}

// The day-and-month badge of a news row: the day above the badge's middle, the month (upper
// case) below it, both dark grey 16 and centred.
class NewsDateView : public QWidget
{
    Q_OBJECT

public:
    explicit NewsDateView(QWidget* parent = nullptr);

    ui::Label* dayLabel();
    ui::Label* monthLabel();

private:
    ui::Label* dayLabel_ = nullptr;
    ui::Label* monthLabel_ = nullptr;
};

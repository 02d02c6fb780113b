#pragma once

#include <QDateTime>
#include <QWidget>

struct DateFormatters;

namespace ui {
class Label;
}

// The publication-date badge of the news page: the day of the month and the abbreviated month in
// capitals ("7 MAR"), grey on a light rounded plate. The page shows it 55 x 24 points.
class NewsDetailsDateView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 55;
    static constexpr int kHeight = 24;

    explicit NewsDetailsDateView(QWidget* parent = nullptr);

    ui::Label* dateLabel();

    // Shows the date's text as the shared formatters give it (English, device time zone).
    void setDate(const QDateTime& date);

    // "d MMM" with the month in capitals, by the given formatters' zone, whatever the locale.
    static QString text(const QDateTime& date, const DateFormatters& formatters);

private:
    ui::Label* dateLabel_ = nullptr;
};

#pragma once

#include <QMargins>
#include <QWidget>

namespace ui {
class Label;
class TableView;
} // namespace ui

// The news page's root view, as large as the screen: a dark band at the top holding the headline
// (white, bold 24, wrapped on as many lines as it needs; the band grows with it) and below it a
// white grouped table without separators whose rows size themselves, ending 49 points plus the
// bottom safe-area inset above the view's bottom.
class NewsDetailsView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTabBarHeight = 49;
    // The headline's distances to the band's edges.
    static constexpr QMargins kTitleInsets { 16, 6, 16, 12 };

    NewsDetailsView();

    ui::Label* titleLabel();
    ui::TableView* tableView();
    QWidget* headerView();

    // The headline, with the band made as high as it needs.
    void setHeadline(const QString& headline);

    // Makes the constraints once, on the first call, with the safe-area insets measured then;
    // later calls change nothing.
    void makeConstraintsIfNeeded(const QMargins& safeAreaInsets);

private:
    qreal headerHeight(qreal width);

    bool firstLayout_ = true;
    QWidget* headerView_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    ui::TableView* tableView_ = nullptr;
};

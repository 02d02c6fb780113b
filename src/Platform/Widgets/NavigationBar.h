#pragma once

#include "Platform/Widgets/NavigationBarAppearance.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace ui {

class NavigationItem;
class SearchField;

// The bar at the top of a navigation controller: a 44-point row (below the window's top safe-area
// inset) with the left items, the centred title and the right items, when large titles show a
// 52-point row below it with the title on the left, and below those the item's search field. While
// that field's search is active, the bar shows the field alone, right below the inset.
class NavigationBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBarHeight = 44;
    static constexpr int kLargeTitleHeight = 52;

    explicit NavigationBar(QWidget* parent = nullptr);

    NavigationBarAppearance appearance() const;
    void setAppearance(const NavigationBarAppearance& appearance);

    bool prefersLargeTitles() const;
    void setPrefersLargeTitles(bool prefers);

    // The item shown, whether the large title row shows and the back button's title (none when
    // there is nothing to go back to).
    void setItem(NavigationItem* item, bool largeTitle, const std::optional<QString>& backTitle);
    NavigationItem* item() const;
    bool showsLargeTitle() const;

    void setTopInset(int inset);

    // The widgets shown (for tests and tools).
    QLabel* titleLabel() const;
    QLabel* largeTitleLabel() const;
    QPushButton* backButton() const;

    QSize sizeHint() const override;

signals:
    void backRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void layoutContent();
    void takeItemWidgets();
    SearchField* searchField() const;
    bool searchActive() const;

    NavigationBarAppearance appearance_;
    QPointer<NavigationItem> item_;
    QList<QPointer<QWidget>> shownWidgets_;
    QLabel* title_ = nullptr;
    QLabel* largeTitle_ = nullptr;
    QPushButton* back_ = nullptr;
    bool largeTitleShown_ = false;
    std::optional<QString> backTitle_;
    int topInset_ = 0;
};

} // namespace ui

#pragma once

#include "Platform/Widgets/BarButtonItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace ui {

class SearchField;

// What a navigation bar shows for one controller: the title, the left and right items, how the
// large title shows and an optional search field. Owns the custom widgets of its items and the
// search field (deletes them when they are replaced or when the item goes).
class NavigationItem : public QObject
{
    Q_OBJECT

public:
    enum class LargeTitleDisplayMode {
        // Large when the bar prefers large titles and the controller below shows a large title
        // (or this is the root of the stack).
        Automatic,
        Always,
        Never,
    };

    explicit NavigationItem(QObject* parent = nullptr);
    ~NavigationItem() override;

    QString title() const;
    void setTitle(const QString& title);

    // Left items are laid out from the left edge inwards, right items from the right edge
    // inwards: the first right item sits at the far right.
    QList<BarButtonItem> leftBarButtonItems() const;
    void setLeftBarButtonItems(const QList<BarButtonItem>& items);
    QList<BarButtonItem> rightBarButtonItems() const;
    void setRightBarButtonItems(const QList<BarButtonItem>& items);

    // Hides the back button the bar shows when the left items are empty.
    bool hidesBackButton() const;
    void setHidesBackButton(bool hides);

    LargeTitleDisplayMode largeTitleDisplayMode() const;
    void setLargeTitleDisplayMode(LargeTitleDisplayMode mode);

    // A search field shown in a row of its own under the title (it stays when the page scrolls).
    // While its search is active the bar shows only the field, at the top.
    SearchField* searchField() const;
    void setSearchField(SearchField* field);

signals:
    void changed();

private:
    void replaceItems(QList<BarButtonItem>& current, const QList<BarButtonItem>& items);

    QString title_;
    QList<BarButtonItem> left_;
    QList<BarButtonItem> right_;
    bool hidesBackButton_ = false;
    LargeTitleDisplayMode largeTitleDisplayMode_ = LargeTitleDisplayMode::Automatic;
    QPointer<SearchField> searchField_;
};

} // namespace ui

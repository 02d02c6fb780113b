#pragma once

#include "Platform/Widgets/SwipeButton.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <vector>

class QMenu;

namespace ui {

class Button;

// One row of a TableView. Subclasses put their subviews into contentView(); the table reuses a
// cell for other rows, calling prepareForReuse() before it hands it out again. A row may carry
// swipe buttons: dragging the row to the left reveals them (the buttons move in with the row),
// and a right click offers them as a context menu.
class TableViewCell : public QWidget
{
    Q_OBJECT

public:
    enum class SelectionStyle { none, gray };
    // What the row shows at its right end; the content view leaves it the accessory width.
    enum class AccessoryType { none, checkmark };

    // The separator lines the table draws on the row (see TableView::setSeparatorStyle): one
    // along the bottom edge starting `bottomInset` points from the left, and, on the first row of
    // a grouped section, one along the top edge across the whole row. Each is one device pixel.
    struct Separators {
        QColor color;
        bool bottom = false;
        qreal bottomInset = 0;
        bool top = false;
        friend bool operator==(const Separators&, const Separators&) = default;
    };

    static constexpr qreal kAccessoryWidth = 40;
    // The checkmark accessory's colour (the system tint).
    static QColor checkmarkColor();

    explicit TableViewCell(QWidget* parent = nullptr);
    ~TableViewCell() override;

    QWidget* contentView() const { return contentView_; }
    QString reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const QString& identifier) { reuseIdentifier_ = identifier; }

    // Called by the table before the cell shows another row: closes the swipe buttons and
    // clears the selection and the highlight. Subclasses that override it call this one.
    virtual void prepareForReuse();

    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    // On while a press rests on the row (whatever the selection style; the grey look shows only
    // with the gray style), off on release, scroll or cancel.
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);

    void setBackgroundColor(const QColor& color);

    AccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(AccessoryType type);
    // The widget that draws the accessory (null without one).
    QWidget* accessoryView() const { return accessoryView_; }

    // Set by the table when it places the row.
    const Separators& separators() const { return separators_; }
    void setSeparators(const Separators& separators);

    // Buttons revealed by a left swipe, the first one at the right edge.
    void setRightSwipeButtons(std::vector<SwipeButton> buttons);
    const std::vector<SwipeButton>& rightSwipeButtons() const { return swipeButtons_; }
    bool hasSwipeButtons() const { return !swipeButtons_.empty(); }
    QList<Button*> swipeButtonWidgets() const;
    qreal swipeButtonsWidth() const;

    // The horizontal displacement of the content (0 closed, -swipeButtonsWidth() open).
    qreal swipeOffset() const { return swipeOffset_; }
    void setSwipeOffset(qreal offset);
    bool isSwipeOpen() const { return swipeOffset_ < 0; }
    void showSwipe();
    void hideSwipe();
    // Ends a drag: opens when more than half of the buttons show, otherwise closes.
    void settleSwipe();

    // Runs the swipe button at the index as a tap on it would.
    void triggerSwipeButton(int index);

    // A menu with one entry per swipe button (null when the row has none); the caller owns it.
    QMenu* makeSwipeActionsMenu(QWidget* parent);

    // Height for automatic row heights: the content's layout decides when it has one.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void swipeStateChanged(bool open);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void layoutSwipe();
    void applyBackground();
    void layoutSeparators();

    QWidget* contentView_ = nullptr;
    QWidget* swipeContainer_ = nullptr;
    QString reuseIdentifier_;
    SelectionStyle selectionStyle_ = SelectionStyle::gray;
    bool selected_ = false;
    bool highlighted_ = false;
    QColor background_ = Qt::white;
    std::vector<SwipeButton> swipeButtons_;
    std::vector<QPointer<Button>> swipeButtonWidgets_;
    qreal swipeOffset_ = 0;
    AccessoryType accessoryType_ = AccessoryType::none;
    QWidget* accessoryView_ = nullptr;
    Separators separators_;
    QWidget* topSeparator_ = nullptr;
    QWidget* bottomSeparator_ = nullptr;
};

} // namespace ui

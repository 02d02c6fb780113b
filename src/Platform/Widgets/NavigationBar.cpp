/*
 * Shows one navigation item at a time by borrowing the item's button widgets and search field as
 * children. State changes go through refresh(), which applies colours and fonts, decides what is
 * visible, swaps the borrowed widgets and then calls layoutContent() for positions and title
 * texts. Resizing and inset changes need only the layout step. shownWidgets_ remembers what was
 * borrowed, so that it can be released when the item or its buttons change. An active search
 * overrides the visibility chosen earlier and also changes the height reported by sizeHint().
 */
#include "Platform/Widgets/NavigationBar.h"

#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/PlainButtonText.h"
#include "Platform/Widgets/SearchField.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace ui {

namespace {
constexpr int kEdgeMargin = 8;
constexpr int kItemSpacing = 8;
constexpr int kLargeTitleMargin = 16;

QSize itemSize(QWidget* widget)
{
    // A widget given a size by its screen keeps it; otherwise it takes its natural size.
    return widget->testAttribute(Qt::WA_Resized) ? widget->size() : widget->sizeHint();
}
} // namespace

NavigationBar::NavigationBar(QWidget* parent)
    : QWidget(parent)
    , appearance_(NavigationBarAppearance::defaultAppearance())
{
    // The height is fixed to sizeHint(), so whatever alters the hint must call updateGeometry()
    // for a parent layout to follow.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    title_ = new QLabel(this);
    // Titles are shown literally, even when they contain something that looks like markup.
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignCenter);
    largeTitle_ = new QLabel(this);
    largeTitle_->setTextFormat(Qt::PlainText);
    largeTitle_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    back_ = new QPushButton(this);
    back_->setFlat(true);
    back_->setCursor(Qt::PointingHandCursor);
    // The bar only passes the click on; going back is left to whoever listens.
    connect(back_, &QPushButton::clicked, this, &NavigationBar::backRequested);
    back_->hide();
    largeTitle_->hide();
    refresh();
}

NavigationBarAppearance NavigationBar::appearance() const
{
    return appearance_;
}

void NavigationBar::setAppearance(const NavigationBarAppearance& appearance)
{
    appearance_ = appearance;
    refresh();
}

bool NavigationBar::prefersLargeTitles() const
{
    return appearance_.prefersLargeTitles;
}

// Only records the preference: the large row itself follows the flag given to setItem().
void NavigationBar::setPrefersLargeTitles(bool prefers)
{
    appearance_.prefersLargeTitles = prefers;
}

// Passing the current item again is the way to pick up its changed buttons; its widgets then stay
// in place.
void NavigationBar::setItem(NavigationItem* item, bool largeTitle, const std::optional<QString>& backTitle)
{
    if (item_ != item) {
        takeItemWidgets();
    }
    item_ = item;
    largeTitleShown_ = largeTitle;
    backTitle_ = backTitle;
    refresh();
}

NavigationItem* NavigationBar::item() const
{
    return item_;
}

bool NavigationBar::showsLargeTitle() const
{
    return largeTitleShown_;
}

void NavigationBar::setTopInset(int inset)
{
    if (inset == topInset_) {
        return;
    }
    topInset_ = inset;
    updateGeometry();
    layoutContent();
}

QLabel* NavigationBar::titleLabel() const
{
    return title_;
}

QLabel* NavigationBar::largeTitleLabel() const
{
    return largeTitle_;
}

QPushButton* NavigationBar::backButton() const
{
    return back_;
}

SearchField* NavigationBar::searchField() const
{
    // item_ is a QPointer, so an item destroyed in the meantime reads as null here.
    return item_ ? item_->searchField() : nullptr;
}

bool NavigationBar::searchActive() const
{
    SearchField* field = searchField();
    return field && field->isActive();
}

// With an inset of 20, a large title and a field 50 high, the height is 20 + 44 + 52 + 50 = 166;
// while searching it is 20 + 50 = 70.
QSize NavigationBar::sizeHint() const
{
    const int searchHeight = searchField() ? searchField()->sizeHint().height() : 0;
    if (searchActive()) {
        return QSize(375, topInset_ + searchHeight);
    }
    return QSize(375, topInset_ + kBarHeight + (largeTitleShown_ ? kLargeTitleHeight : 0) + searchHeight);
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (appearance_.opaqueBackground) {
        painter.fillRect(rect(), appearance_.backgroundColor);
    }
    // Drawn after the background, which would otherwise cover this one-pixel line at the bottom
    // edge.
    if (appearance_.shadowColor.isValid() && appearance_.shadowColor.alpha() > 0) {
        painter.fillRect(QRect(0, height() - 1, width(), 1), appearance_.shadowColor);
    }
}

void NavigationBar::resizeEvent(QResizeEvent*)
{
    layoutContent();
}

void NavigationBar::takeItemWidgets()
{
    for (const auto& widget : std::as_const(shownWidgets_)) {
        // A widget deleted elsewhere reads as null, and one that has since moved to another parent
        // is no longer the bar's to hide or detach.
        if (widget && widget->parentWidget() == this) {
            widget->hide();
            widget->setParent(nullptr);
        }
    }
    shownWidgets_.clear();
}

void NavigationBar::refresh()
{
    QPalette titlePalette = title_->palette();
    titlePalette.setColor(QPalette::WindowText, appearance_.titleColor);
    title_->setPalette(titlePalette);
    title_->setFont(appearance_.titleFont);
    QPalette largePalette = largeTitle_->palette();
    largePalette.setColor(QPalette::WindowText, appearance_.largeTitleColor);
    largeTitle_->setPalette(largePalette);
    largeTitle_->setFont(appearance_.largeTitleFont);
    QPalette backPalette = back_->palette();
    backPalette.setColor(QPalette::ButtonText, appearance_.tintColor);
    back_->setPalette(backPalette);
    back_->setFont(NavigationBarAppearance::defaultFont(17, QFont::Normal));

    largeTitle_->setVisible(largeTitleShown_);
    title_->setVisible(!largeTitleShown_);

    // A back title that is present but empty still shows the button; only a missing one means
    // there is nowhere to go back to. Left items of the item's own take the button's place.
    const bool showBack = backTitle_.has_value() && item_ && item_->leftBarButtonItems().isEmpty()
        && !item_->hidesBackButton();
    back_->setText(QStringLiteral("\u2039 ") + plainButtonText(backTitle_.value_or(QString())));
    back_->setVisible(showBack);

    // Widgets that stay keep their parent: reparenting would take the focus from a field being
    // edited (the search field, while a search changes the title).
    QList<QPointer<QWidget>> next;
    if (item_) {
        for (const auto& items : { item_->leftBarButtonItems(), item_->rightBarButtonItems() }) {
            for (const BarButtonItem& item : items) {
                if (QWidget* widget = item.customView()) { // null: deleted by its screen
                    next.append(widget);
                }
            }
        }
        if (SearchField* field = item_->searchField()) {
            next.append(field);
        }
    }
    // Releases only what the item no longer uses, with the same parent check as in
    // takeItemWidgets().
    for (const auto& widget : std::as_const(shownWidgets_)) {
        if (widget && !next.contains(widget) && widget->parentWidget() == this) {
            widget->hide();
            widget->setParent(nullptr);
        }
    }
    for (const auto& widget : std::as_const(next)) {
        if (widget->parentWidget() != this) {
            widget->setParent(this);
        }
        // Needed even for a widget that was visible before, since setParent() hides it, and for
        // those an earlier search hid.
        widget->show();
    }
    shownWidgets_ = next;
    // Has to come after the visibility choices above, which would show these widgets again. When
    // the search ends, the next refresh() restores them.
    if (searchActive()) {
        // The search takes the whole bar: the title row and its items make way.
        title_->hide();
        largeTitle_->hide();
        back_->hide();
        for (const auto& widget : std::as_const(shownWidgets_)) {
            if (widget && widget != searchField()) {
                widget->hide();
            }
        }
    }
    // A new height hint may not lead to a resize event, so the children are placed here directly
    // as well.
    updateGeometry();
    layoutContent();
    update();
}

void NavigationBar::layoutContent()
{
    const int rowTop = topInset_;
    int left = kEdgeMargin;
    int right = width() - kEdgeMargin;
    // Fills the row inwards from both edges, moving `left` or `right` past the widget and a gap.
    // Widgets are centred vertically: one 30 high sits 7 below the inset.
    auto place = [&](QWidget* widget, bool fromRight) {
        const QSize size = itemSize(widget);
        const int y = rowTop + (kBarHeight - size.height()) / 2;
        if (fromRight) {
            right -= size.width();
            widget->setGeometry(right, y, size.width(), size.height());
            right -= kItemSpacing;
        } else {
            widget->setGeometry(left, y, size.width(), size.height());
            left += size.width() + kItemSpacing;
        }
    };
    // isVisibleTo() also answers correctly while the bar itself is not on screen yet, when
    // isVisible() would be false.
    if (back_->isVisibleTo(this)) {
        place(back_, false);
    }
    if (item_) {
        for (const BarButtonItem& item : item_->leftBarButtonItems()) {
            if (item.customView()) {
                place(item.customView(), false);
            }
        }
        // The first right item ends up outermost, the following ones to its left.
        for (const BarButtonItem& item : item_->rightBarButtonItems()) {
            if (item.customView()) {
                place(item.customView(), true);
            }
        }
    }
    // The title is centred on the bar, narrowed to the room between the items.
    const int half = qMax(0, qMin(width() / 2 - left, right - width() / 2));
    const QString title = item_ ? item_->title() : QString();
    // Shortened from the item's full title on each pass, not from the label's text, so a wider bar
    // brings the cut part back.
    title_->setText(QFontMetrics(title_->font()).elidedText(title, Qt::ElideRight, 2 * half));
    title_->setGeometry(width() / 2 - half, rowTop, 2 * half, kBarHeight);
    // The large title has its row to itself; a longer one ends in an ellipsis.
    const int largeWidth = qMax(0, width() - 2 * kLargeTitleMargin);
    largeTitle_->setText(QFontMetrics(largeTitle_->font()).elidedText(title, Qt::ElideRight, largeWidth));
    largeTitle_->setGeometry(kLargeTitleMargin, rowTop + kBarHeight, largeWidth, kLargeTitleHeight);
    if (SearchField* field = searchField()) {
        // During a search the field moves up to the inset, matching the shorter height from
        // sizeHint().
        const int top = searchActive() ? rowTop : rowTop + kBarHeight + (largeTitleShown_ ? kLargeTitleHeight : 0);
        field->setGeometry(0, top, width(), field->sizeHint().height());
    }
}

} // namespace ui

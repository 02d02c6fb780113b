/*
 * Keeps a table's empty text or dimming overlay in one EmptyState object, created on first need as
 * a child of the table and destroyed with it. Both show functions clear the slot through
 * removeShown() before filling it, so hiding either one also removes the other. Reading the
 * delegate or the shown view does not create the state.
 */
#include "Library/UI/Extensions/TableEmptyState.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/Extensions/EmptyViewDelegate.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/ViewLook.h"

#include <QPointer>

namespace {

constexpr qreal kEmptyTextTop = 96;

// The table's empty-state slot and delegate, kept as a child object of the table.
class EmptyState : public QObject
{
public:
    explicit EmptyState(ui::TableView* table)
        : QObject(table)
    {
        setObjectName(QStringLiteral("emptyState"));
    }

    static EmptyState* of(const ui::TableView& table)
    {
        // The class has no Q_OBJECT macro, so the object name alone tells it from other children;
        // no other direct child of a table may use this name.
        return table.findChild<EmptyState*>(QStringLiteral("emptyState"), Qt::FindDirectChildrenOnly);
    }

    static EmptyState& make(ui::TableView& table)
    {
        EmptyState* state = of(table);
        return state ? *state : *new EmptyState(&table);
    }

    std::weak_ptr<EmptyViewDelegate> delegate;
    // Becomes null by itself if the view is destroyed elsewhere, for example along with its
    // background view.
    QPointer<QWidget> view;
    // Tells removeShown() whether the table must also give the view up as an overlay.
    bool viewIsOverlay = false;
};

// A container as large as its one label: a widget without a size would clip the text.
class EmptyTextContainer : public QWidget
{
public:
    EmptyTextContainer(ui::Label* label, QWidget* parent)
        : QWidget(parent)
        , label_(label)
    {
        label_->setParent(this);
        ui::Layout::equal(label_, ui::LayoutAttribute::centerX, this, ui::LayoutAttribute::centerX);
        ui::Layout::equal(label_, ui::LayoutAttribute::centerY, this, ui::LayoutAttribute::centerY);
    }

    QSize sizeHint() const override { return label_->sizeHint(); }

private:
    ui::Label* label_;
};

void removeShown(ui::TableView& table, EmptyState& state)
{
    // The slot is cleared first, so it no longer names a view on its way out. The view leaves the
    // screen at once but is deleted from the event loop, which lets running event handlers finish
    // with it.
    QWidget* view = state.view;
    state.view = nullptr;
    if (!view) {
        return;
    }
    if (state.viewIsOverlay) {
        table.removeOverlayView(view);
    }
    view->hide();
    view->setParent(nullptr);
    view->deleteLater();
}

} // namespace

void setEmptyDelegate(ui::TableView& table, std::weak_ptr<EmptyViewDelegate> delegate)
{
    EmptyState::make(table).delegate = std::move(delegate);
}

std::shared_ptr<EmptyViewDelegate> emptyDelegate(const ui::TableView& table)
{
    const EmptyState* state = EmptyState::of(table);
    return state ? state->delegate.lock() : nullptr;
}

QWidget* emptyView(const ui::TableView& table)
{
    const EmptyState* state = EmptyState::of(table);
    return state ? state->view.data() : nullptr;
}

void setEmptyViewHidden(ui::TableView& table, bool hidden)
{
    EmptyState& state = EmptyState::make(table);
    removeShown(table, state);
    if (hidden) {
        return;
    }
    // A background view the table already has is kept and shared. One made here stays after the
    // text is hidden, as only the container is removed.
    if (!table.backgroundView()) {
        table.setBackgroundView(new QWidget);
    }
    auto* label = new ui::Label;
    // The text is read once, so a changed text shows only after another call with hidden set to
    // false.
    if (const auto delegate = state.delegate.lock()) {
        label->setText(delegate->emptyViewText().value_or(QString()));
    }
    label->setFont(brandFont(15, BrandFontWeight::light));
    label->setTextColor(colorFromHex(QStringLiteral("9b9b9b")));
    label->setAlignment(Qt::AlignCenter);

    QWidget* background = table.backgroundView();
    auto* container = new EmptyTextContainer(label, background);
    state.view = container;
    state.viewIsOverlay = false;
    // The container is a child of the background view, but its position is tied to the table
    // itself.
    ui::Layout::equal(container, ui::LayoutAttribute::centerX, &table, ui::LayoutAttribute::centerX);
    ui::Layout::equal(container, ui::LayoutAttribute::top, &table, ui::LayoutAttribute::top, kEmptyTextTop);
    container->show();
}

void setDimmingViewVisible(ui::TableView& table, bool visible)
{
    EmptyState& state = EmptyState::make(table);
    removeShown(table, state);
    if (!visible) {
        return;
    }
    auto* overlay = new QWidget;
    overlay->setGeometry(0, 0, table.width(), table.height());
    ui::ViewLook::of(overlay)->setBackgroundColor(QColor::fromRgbF(0, 0, 0, 0.5));
    state.view = overlay;
    // Set together with the view, since removeShown() reads both.
    state.viewIsOverlay = true;
    table.addOverlayView(overlay);
}

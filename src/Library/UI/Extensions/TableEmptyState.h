#pragma once

#include <memory>

class EmptyViewDelegate;
class QWidget;

namespace ui {
class TableView;
}

// A line of text for an empty list and a dimming overlay over a table. Both share one slot: every
// call first removes whichever is shown, so the table shows at most one of them.
//
// The delegate that supplies the text is held weakly: a screen that goes away leaves an empty line.
void setEmptyDelegate(ui::TableView& table, std::weak_ptr<EmptyViewDelegate> delegate);
std::shared_ptr<EmptyViewDelegate> emptyDelegate(const ui::TableView& table);

// Hides the empty text, or builds it again with the delegate's current text: grey, brand light 15,
// centred 96 points below the table's top, in the table's background view (made when it has none).
void setEmptyViewHidden(ui::TableView& table, bool hidden);
// Shows or removes a half-black overlay over the whole table, sized from the table when shown (it
// does not follow a later resize).
void setDimmingViewVisible(ui::TableView& table, bool visible);
// The empty text's container or the overlay, whichever is shown; null when neither is.
QWidget* emptyView(const ui::TableView& table);

#pragma once

class HairlineView;
class QWidget;

// The grey hairline along the bottom of the watchlist's and the search results' section headers,
// inset 16 on both sides, made in the header's content view.
HairlineView* makeHeaderBottomSeparator(QWidget* contentView);

#pragma once

class ProgressButton;

namespace ui {
class ViewController;
}

// Appends the phone button to the controller's right navigation items: 44 by 44 points, "phone"
// and, highlighted or selected, "phoneSelected". A tap runs, with the button loading,
// callTraderAfterAuthorization() on the controller (held weakly). The navigation item owns the
// returned button.
ProgressButton* appendTraderCallButton(ui::ViewController* controller);

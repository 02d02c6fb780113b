#pragma once

namespace ui {
class ViewController;
}

// The phone buttons' action: a subscriber's call to the personal trader starts at once; anyone
// else first gets the login screen, presented from the controller, and the call follows a login
// as a subscriber (never a close of the login). A gate of its own serves this one call.
void callTraderAfterAuthorization(ui::ViewController* controller);

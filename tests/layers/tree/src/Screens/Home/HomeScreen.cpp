#include "HomeScreen.h"

#include "../../Widgets/Window.h"

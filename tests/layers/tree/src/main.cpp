// The program may use every library.
#include "Screens/Home/HomeScreen.h"
#include "Widgets/Window.h"

class Record;

int main() { return 0; }

#pragma once

#include "Core/Clock.h"
#include "RecordFields.h"

// Names that look like the widgets' types but are not declarations of them.
struct Shared;
/* namespace ui { class Window; } */
// namespace ui { class Window; }
inline const char* note = "namespace ui { class Window; }";
inline const char* raw = R"(
namespace ui { class Window; }
)";

template <class Window> class Box;

enum class Window;

class Record {
    friend class Window;
    class Window;
    RecordFields fields;
};

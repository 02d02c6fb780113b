#pragma once

class Clock {
public:
    long now() const;
};

// Also defined by the widgets: the model may still name it, through this one.
struct Shared { };

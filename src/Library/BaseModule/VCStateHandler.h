#pragma once

// Told by screens with live prices when they have appeared (false) and when they will disappear
// (true); the presenters start and stop their live updates on it.
class VCStateHandler
{
public:
    virtual ~VCStateHandler() = default;

    virtual void viewStateChanged(bool isDisappearing) = 0;
};

#pragma once

#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QString>

#include <variant>

// What a screen is asked to show: a message text, or an error for the screen's error policy.
using ShowErrorArgument = std::variant<QString, ErrorBuilder>;

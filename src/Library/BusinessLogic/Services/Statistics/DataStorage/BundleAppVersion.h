#pragma once

#include "Platform/Core/Bundle.h"

#include <optional>

// The bundle's "CFBundleShortVersionString" when it is present and a text.
std::optional<QString> appVersion(const Bundle& bundle);

// The same of the main bundle; nothing when the main bundle cannot be loaded.
std::optional<QString> mainAppVersion();

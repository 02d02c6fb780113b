#pragma once

#include "Library/Constants/Errors/ErrorBuilder.h"
#include "Platform/Core/AsyncResult.h"

// The result stream every service returns: one value or one ErrorBuilder, delivered once on the
// main thread.
template<typename T>
using Single = AsyncResult<T, ErrorBuilder>;

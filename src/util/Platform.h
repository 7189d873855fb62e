// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks of the operating system, with one implementation per kind of system.
#pragma once

// POSIX systems (Linux, the BSDs, macOS, Emscripten's libc) get the implementations that use
// their calls; anything else (Windows) gets plain C++ ones with weaker guarantees.
#if !defined(FRUSTIK_POSIX)
#if !defined(_WIN32) && (defined(__unix__) || defined(__APPLE__) || defined(__EMSCRIPTEN__))
#define FRUSTIK_POSIX 1
#else
#define FRUSTIK_POSIX 0
#endif
#endif

#include <ctime>

namespace frustik {

// The local calendar time of t, safely from any thread; false when the system cannot tell.
bool LocalTime(std::time_t t, std::tm& out);

// The decimal separator of the user's locale: ',' or '.' (any other counts as '.').
char SystemDecimalSeparator();

} // namespace frustik

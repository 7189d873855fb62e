// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks of the operating system, with one implementation per kind of system.
#include "util/Platform.h"

#if FRUSTIK_POSIX
#include <langinfo.h>
#include <locale.h>
#include <time.h>
#else
#include <exception>
#include <locale>
#include <mutex>
#endif

namespace frustik {

#if FRUSTIK_POSIX

bool LocalTime(std::time_t t, std::tm& out)
{
    return ::localtime_r(&t, &out) != nullptr;
}

char SystemDecimalSeparator()
{
    // Read through a locale object of our own so the process locale is left alone.
    locale_t loc = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (!loc)
        return '.';
    const char* radix = ::nl_langinfo_l(RADIXCHAR, loc);
    const char sep = (radix && radix[0] == ',' && radix[1] == '\0') ? ',' : '.';
    ::freelocale(loc);
    return sep;
}

#else

bool LocalTime(std::time_t t, std::tm& out)
{
    // std::localtime fills one buffer shared by the process: copy it out under a lock.
    static std::mutex lock;
    const std::lock_guard<std::mutex> hold(lock);
    const std::tm* tm = std::localtime(&t);
    if (!tm)
        return false;
    out = *tm;
    return true;
}

char SystemDecimalSeparator()
{
    // The user's locale by name; a library that knows only "C" throws, and then '.' it is.
    try {
        const std::locale user("");
        return std::use_facet<std::numpunct<char>>(user).decimal_point() == ',' ? ',' : '.';
    } catch (const std::exception&) {
        return '.';
    }
}

#endif

} // namespace frustik

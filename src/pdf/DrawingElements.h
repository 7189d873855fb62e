// SPDX-License-Identifier: GPL-3.0-or-later
// The element list of a TCadDraw, read the same way over either form of the element store.
#pragma once

namespace frustik {

// The store is a TElements collection (Elements) or, in builds without the CAD component,
// a plain list (Items); both index from 0 in insertion order and iterate with range-for.
template <class Draw>
auto& DrawingElements(Draw& draw)
{
    if constexpr (requires { draw.Elements; })
        return draw.Elements;
    else
        return draw.Items;
}

} // namespace frustik

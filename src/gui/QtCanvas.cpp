// SPDX-License-Identifier: GPL-3.0-or-later
// The Canvas of the CAD component on a QPainter (screen image or printer).

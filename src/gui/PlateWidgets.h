// SPDX-License-Identifier: GPL-3.0-or-later
// The real-plate widgets: thickness rows on the input tabs, the material and result band.
#pragma once

class QFormLayout;
class QWidget;

namespace frustik {

// "Thickness:" and "Dimensions are:" rows for one input tab, bound by the given names.
void AddPlateRows(QFormLayout* form, QWidget* parent, const char* thicknessName,
                  const char* referenceName);
// The band under the dimensions: material, density, mean sizes, blank area and weight,
// sheet use. Its result labels show only when a calculation gave them a value.
QWidget* BuildPlateBand(QWidget* parent);

} // namespace frustik

// SPDX-License-Identifier: GPL-3.0-or-later
// The real-plate widgets: thickness rows on the input tabs, the material and result band.
#include "PlateWidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace frustik {

namespace {

// Makes an empty label known only by its object name, owned by the given parent; its caption or
// value text is not set here.
QLabel* Named(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

// Adds two rows to the form: a line edit with an empty unit label beside it, then an empty combo
// box. Each input gets an object name chosen by the caller.
void AddPlateRows(QFormLayout* form, QWidget* parent, const char* thicknessName,
                  const char* referenceName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(thicknessName);
    edit->setMinimumWidth(90);
    edit->setToolTip("Plate thickness; empty for a pattern of the surface as typed");
    // The form takes this parentless layout as the row's field. Stretch 1 gives the edit all spare
    // width, so the unit label stays near its 28-pixel minimum.
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    auto* unit = new QLabel(parent);
    unit->setMinimumWidth(28);
    // The unit label carries no text, only this dynamic property that marks it.
    unit->setProperty("unitLabel", true);
    row->addWidget(unit);
    form->addRow("Thickness:", row);

    auto* ref = new QComboBox(parent);
    ref->setObjectName(referenceName);
    ref->setToolTip("What the typed sizes measure; the pattern is developed on the mean "
                    "surface of the plate");
    form->addRow("Dimensions are:", ref);
}

// Column 0 holds the material caption above the combo box, density edit and unit. Each result then
// takes one column, with its caption in row 0 and its value in row 1.
QWidget* BuildPlateBand(QWidget* parent)
{
    // Captions above values, as in the dimensions band, so long figures keep their room.
    auto* band = new QFrame(parent);
    band->setObjectName("PlateDisplay");
    band->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(band);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel("Material:", band), 0, 0);
    auto* materialRow = new QHBoxLayout;
    auto* material = new QComboBox(band);
    material->setObjectName("Material");
    material->setMinimumContentsLength(11);
    materialRow->addWidget(material);
    auto* density = new QLineEdit(band);
    density->setObjectName("Density");
    density->setMaximumWidth(60);
    density->setToolTip("Density in g/cm3, used with \"Typed density\"");
    materialRow->addWidget(density);
    materialRow->addWidget(new QLabel("g/cm3", band));
    grid->addLayout(materialRow, 1, 0);
    const struct {
        const char* caption;
        const char* value;
    } results[] = {
        {"MeanTopDiameterCaption", "MeanTopDiameter"},
        {"MeanBottomDiameterCaption", "MeanBottomDiameter"},
        {"MeanWidthCaption", "MeanWidth"},
        {"MeanLengthCaption", "MeanLength"},
        {"BlankAreaCaption", "BlankArea"},
        {"BlankWeightCaption", "BlankWeight"},
        {"SheetUseCaption", "SheetUse"},
        {"ChordErrorCaption", "ChordError"},
    };
    // Starts at 1 because material holds column 0. After the eight results it is 9.
    int col = 1;
    for (const auto& r : results) {
        grid->addWidget(Named(band, r.caption), 0, col);
        auto* value = Named(band, r.value);
        // Lets the user select a figure with the mouse and copy it.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, 1, col++);
    }
    // Column 9 is empty, so stretching it pushes all spare width past the last result and keeps
    // the columns packed to the left.
    grid->setColumnStretch(col, 1);
    return band;
}

} // namespace frustik

// SPDX-License-Identifier: GPL-3.0-or-later
// The real-plate widgets: thickness rows on the input tabs, the material and result band.
#include "PlateWidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace frustik {

namespace {

QLabel* Named(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

void AddPlateRows(QFormLayout* form, QWidget* parent, const char* thicknessName,
                  const char* referenceName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(thicknessName);
    edit->setMinimumWidth(90);
    edit->setToolTip("Plate thickness; empty for a pattern of the surface as typed");
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    auto* unit = new QLabel(parent);
    unit->setMinimumWidth(28);
    unit->setProperty("unitLabel", true);
    row->addWidget(unit);
    form->addRow("Thickness:", row);

    auto* ref = new QComboBox(parent);
    ref->setObjectName(referenceName);
    ref->setToolTip("What the typed sizes measure; the pattern is developed on the mean "
                    "surface of the plate");
    form->addRow("Dimensions are:", ref);
}

QWidget* BuildPlateBand(QWidget* parent)
{
    auto* band = new QFrame(parent);
    band->setObjectName("PlateDisplay");
    band->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(band);
    h->addWidget(new QLabel("Material:", band));
    auto* material = new QComboBox(band);
    material->setObjectName("Material");
    h->addWidget(material);
    auto* density = new QLineEdit(band);
    density->setObjectName("Density");
    density->setMaximumWidth(60);
    density->setToolTip("Density in g/cm3, used with \"Typed density\"");
    h->addWidget(density);
    h->addWidget(new QLabel("g/cm3", band));
    h->addSpacing(12);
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
    for (const auto& r : results) {
        h->addWidget(Named(band, r.caption));
        auto* value = Named(band, r.value);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        h->addWidget(value);
        h->addSpacing(8);
    }
    h->addStretch();
    return band;
}

} // namespace frustik

// SPDX-License-Identifier: GPL-3.0-or-later
// The branch pipe's inputs on the pipe tab and its result band.
#include "MainForm.h"
#include "InputRows.h"
#include "app/MainUnit.h"
#include "model/Workspace.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace frustik {

QWidget* TMainForm::BuildBranchInputs()
{
    auto* inner = new QWidget;
    inner->setObjectName("BranchInput");
    auto* iv = new QVBoxLayout(inner);
    auto* f = new QFormLayout;
    AddInputRow(f, inner, "MainDiameter", "Main Diameter:", nullptr, "Diameter of the pipe the branch joins");
    AddInputRow(f, inner, "BranchDiameter", "Branch Diameter:", nullptr, "At most the main diameter");
    AddInputRow(f, inner, "BranchAngle", "Branch Angle:", "deg",
          "Between the axes, 15 to 90 degrees; empty is 90 (a tee)");
    AddInputRow(f, inner, "BranchOffset", "Branch Offset:", nullptr,
          "Of the branch axis from the main axis; 0 is centred");
    auto* lengthCaption = NamedLabel(inner, "BranchLengthCaption");
    lengthCaption->setWordWrap(true);
    AddInputRow(f, inner, "BranchLength", lengthCaption, nullptr,
          "From the point where the axes cross, along the branch axis, to the branch's free end");
    AddInputRow(f, inner, "MainLength", "Main Length:", nullptr,
          "Optional: draws the hole on the main pipe's own pattern");
    AddInputRow(f, inner, "BranchSeam", "Branch Seam:", "deg",
          "Degrees round the branch from the crotch side (the side it leans towards)");
    auto* fit = new QComboBox(inner);
    fit->setObjectName("BranchFit");
    fit->setToolTip("With a thickness: set-on stands the branch on the main's outside; "
                    "set-in passes it through the hole to the main's inside");
    f->addRow("Fit:", fit);
    iv->addLayout(f);
    auto* note = new QLabel("Two templates: the branch (fish-mouth) and the hole in the main, "
                            "with their ordinates, each unrolled on its pipe's mean diameter.",
                            inner);
    note->setWordWrap(true);
    iv->addWidget(note);
    iv->addStretch();
    return inner;
}

QWidget* TMainForm::BuildBranchBand(QWidget* parent)
{
    auto* band = new QFrame(parent);
    band->setObjectName("BranchDataDisplay");
    band->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(band);
    auto* grid = new QGridLayout;
    // HeelLength is the elbow's label too: the binding fills every widget of that name, and
    // only the active part's band is shown.
    const struct {
        const char* caption;
        const char* value;
    } rows[] = {
        {"Crotch Length:", "CrotchLength"},
        {"Heel Length:", "HeelLength"},
        {"Hole Length:", "HoleLength"},
        {"Hole Width:", "HoleWidth"},
    };
    int row = 0;
    for (const auto& r : rows) {
        grid->addWidget(new QLabel(r.caption, band), row, 0);
        auto* value = NamedLabel(band, r.value);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setMinimumWidth(60);
        grid->addWidget(value, row, 1);
        auto* unit = new QLabel(band);
        unit->setProperty("unitLabel", true);
        grid->addWidget(unit, row, 2);
        ++row;
    }
    h->addLayout(grid);

    auto* tableBox = new QVBoxLayout;
    tableBox->addWidget(new QLabel("Ordinates (branch: along it and its length to the free end; "
                                   "hole: from its centre mark):",
                                   band));
    auto* table = NamedLabel(band, "OrdinateTable");
    table->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    table->setTextInteractionFlags(Qt::TextSelectableByMouse);
    table->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = new QScrollArea(band);
    scroll->setWidgetResizable(true);
    scroll->setWidget(table);
    scroll->setFixedHeight(110);
    tableBox->addWidget(scroll);
    h->addLayout(tableBox, 1);
    return band;
}

} // namespace frustik

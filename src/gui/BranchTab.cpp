// SPDX-License-Identifier: GPL-3.0-or-later
// The branch pipe's inputs on the pipe tab and its result band.
#include "MainForm.h"
#include "InputRows.h"
#include "app/Commands.h"
#include "app/Workspace.h"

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

// Builds the branch page: a form of named input rows, a fit combo box, and a wrapped note. A
// stretch at the end keeps the rows at the top.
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
    // The caption is a named label with no text set here, so it can be found by the name
    // BranchLengthCaption. Word wrap lets a long caption break over several lines.
    auto* lengthCaption = NamedLabel(inner, "BranchLengthCaption");
    lengthCaption->setWordWrap(true);
    AddInputRow(f, inner, "BranchLength", lengthCaption, nullptr,
          "From the point where the axes cross, along the branch axis, to the branch's free end");
    AddInputRow(f, inner, "MainLength", "Main Length:", nullptr,
          "Optional: draws the hole on the main pipe's own pattern");
    AddInputRow(f, inner, "BranchSeam", "Branch Seam:", "deg",
          "Degrees round the branch from the crotch side (the side it leans towards)");
    auto* fit = new QComboBox(inner);
    // The object name lets the combo box be found by name, as the input rows are.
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
    // The stretch takes up the spare height, so the form and note stay packed at the top of the
    // page.
    iv->addStretch();
    return inner;
}

// The band has four ordinate labels, each given as a caption and a widget name, none with a unit.
// The two in the middle are Heel Length and the hole's length and width after Crotch Length, and
// the band's heading names both templates.
QWidget* TMainForm::BuildBranchBand(QWidget* parent)
{
    // HeelLength is the elbow's label too: the binding fills every widget of that name, and
    // only the active part's band is shown.
    return BuildOrdinateBand(parent, "BranchDataDisplay",
                             {{"Crotch Length:", "CrotchLength", nullptr},
                              {"Heel Length:", "HeelLength", nullptr},
                              {"Hole Length:", "HoleLength", nullptr},
                              {"Hole Width:", "HoleWidth", nullptr}},
                             "Ordinates (branch: along it and its length to the free end; "
                             "hole: from its centre mark):");
}

} // namespace frustik

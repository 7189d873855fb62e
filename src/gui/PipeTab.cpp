// SPDX-License-Identifier: GPL-3.0-or-later
// The third input tab (pipe work: the segmented elbow) and the elbow's result band.
#include "MainForm.h"
#include "InputRows.h"
#include "app/Commands.h"
#include "PlateWidgets.h"
#include "app/Workspace.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace frustik {

QWidget* TMainForm::BuildPipeTab()
{
    auto* page = new QWidget;
    page->setObjectName("PipeInput");
    auto* v = new QVBoxLayout(page);

    // The header holds the part chooser, the Calculate button and two word-wrapped hint labels,
    // one named for the elbow and one for the branch. This function gives the labels no text.
    auto* header = new QFrame(page);
    header->setFrameShape(QFrame::StyledPanel);
    auto* hv = new QVBoxLayout(header);
    auto* chooser = new QComboBox(header);
    chooser->setObjectName("PipePart");
    chooser->setToolTip("The pipe part to develop");
    QFont bold = chooser->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    chooser->setFont(bold);
    hv->addWidget(chooser);
    auto* calc = new QPushButton("Calculate", header);
    calc->setObjectName("PipeCalculateButton");
    calc->setToolTip("Calculate the part (F2)");
    // Calculate passes MenuCalculate to Run with the workspace, the same way the seam buttons do.
    connect(calc, &QPushButton::clicked, this, [this] { Run([](Workspace& w) { MenuCalculate(w); }); });
    hv->addWidget(calc);
    auto* hint = NamedLabel(header, "ElbowHint");
    hint->setWordWrap(true);
    hv->addWidget(hint);
    auto* branchHint = NamedLabel(header, "BranchHint");
    branchHint->setWordWrap(true);
    hv->addWidget(branchHint);
    v->addWidget(header);

    // The chosen part's inputs: the elbow's here, the branch pipe's below (BranchTab.cpp).
    auto* parts = new QWidget;
    // One margin-free column holds the elbow inputs, the branch inputs and then the plate rows,
    // and the scroll area below wraps the whole column.
    auto* pv = new QVBoxLayout(parts);
    pv->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget(parts);
    inner->setObjectName("ElbowInput");
    pv->addWidget(inner);
    pv->addWidget(BuildBranchInputs());
    // The plate rows serve both parts, so they sit below whichever part's inputs show.
    auto* plate = new QWidget(parts);
    plate->setObjectName("PipePlateInput");
    auto* plateForm = new QFormLayout(plate);
    AddPlateRows(plateForm, plate, "PipeThickness", "PipeThicknessRef");
    pv->addWidget(plate);
    auto* iv = new QVBoxLayout(inner);
    auto* f = new QFormLayout;
    AddInputRow(f, inner, "ElbowDiameter", "Pipe Diameter:", nullptr, "Diameter of the pipe");
    AddInputRow(f, inner, "ElbowRadius", "Bend Radius:", nullptr,
          "Radius of the bend's centreline; at least half the pipe diameter");
    AddInputRow(f, inner, "ElbowAngle", "Bend Angle:", "deg", "1 to 180 degrees");
    AddInputRow(f, inner, "ElbowPieces", "Pieces:", "", "Two end half-gores plus the full gores between them");
    AddInputRow(f, inner, "ElbowTangent", "Tangent:", nullptr, "Straight length added to each end piece");
    auto* seamRow = new QHBoxLayout;
    auto* seam = new QLineEdit(inner);
    seam->setObjectName("ElbowSeam");
    seam->setPlaceholderText("Throat");
    seam->setToolTip("Throat, Heel, or an angle in degrees from the throat");
    seamRow->addWidget(seam, 1);
    // Each fixed seam position gets its own quick button. Each pointer points at a string literal,
    // which has static storage, so the copy captured by each lambda stays valid.
    for (const char* where : {"Throat", "Heel"}) {
        auto* b = new QToolButton(inner);
        b->setObjectName(QString("ElbowSeam") + where + "Button");
        b->setText(where);
        connect(b, &QToolButton::clicked, this, [this, where] {
            Run([where](Workspace& w) {
                // The word is written into the form's seam text before calculating, so the
                // calculation sees Throat or Heel just as if it had been typed.
                w.Form.ElbowSeam.text = where;
                MenuCalculate(w);
            });
        });
        seamRow->addWidget(b);
    }
    f->addRow("Seam:", seamRow);
    iv->addLayout(f);
    auto* note = new QLabel("Pieces count both end half-gores: a 90 degree elbow in 4 pieces has "
                            "2 end pieces and 2 full gores.",
                            inner);
    note->setWordWrap(true);
    iv->addWidget(note);
    iv->addStretch();
    // A resizable widget lets the column fill the scroll area's width, and a scroll bar appears
    // only when the inputs are taller than the tab.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(parts);
    v->addWidget(scroll, 1);
    return page;
}

QWidget* TMainForm::BuildElbowBand(QWidget* parent)
{
    // Each entry gives a row's caption, the object name of its value and its unit. The last
    // argument is the caption of the ordinate table.
    return BuildOrdinateBand(parent, "ElbowDataDisplay",
                             {{"Gore Angle:", "GoreAngle", "deg"},
                              {"Throat Length:", "ThroatLength", nullptr},
                              {"Heel Length:", "HeelLength", nullptr},
                              {"End Throat Length:", "EndThroatLength", nullptr},
                              {"End Heel Length:", "EndHeelLength", nullptr}},
                             "Ordinates (gore across both cuts, end piece from its square end):");
}

} // namespace frustik

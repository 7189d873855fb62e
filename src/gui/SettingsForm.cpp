// SPDX-License-Identifier: GPL-3.0-or-later
// TSettingsForm: the modal "Settings" dialog.
#include "SettingsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "MainForm.h"
#include "app/Commands.h"

namespace frustik {

// Only builds the controls: no combo box gets items, no field a value and no button is checked
// here. No pointer to any control is kept, and its object name is the one handle left to it.
TSettingsForm::TSettingsForm(TMainForm* mainForm) : QDialog(mainForm)
{
    setObjectName("SettingsForm");
    setWindowTitle("Settings");
    // The window gets a title and a close button only, with no minimise, maximise or help buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel("Printing at 1:1 scale requires a Unit System", this));
    auto* f = new QFormLayout;
    auto* units = new QComboBox(this);
    units->setObjectName("UnitsComboBox");
    f->addRow("Units:", units);
    auto* pdf = new QComboBox(this);
    pdf->setObjectName("PDFCombo");
    f->addRow("PDF Page Size:", pdf);
    auto* tolerance = new QLineEdit(this);
    tolerance->setObjectName("ChordTolerance");
    tolerance->setToolTip("Largest chord height allowed on patterns developed from divided "
                          "rims, in the unit above; empty for the classic divisions");
    auto* tolRow = new QHBoxLayout;
    tolRow->addWidget(tolerance, 1);
    // The label beside the tolerance starts with no text; the unitLabel property marks it apart
    // from the other labels.
    auto* unit = new QLabel(this);
    unit->setProperty("unitLabel", true);
    tolRow->addWidget(unit);
    f->addRow("Chord Tolerance:", tolRow);
    v->addLayout(f);

    auto* group = new QGroupBox("Line Thickness", this);
    auto* gv = new QHBoxLayout(group);
    // Because the three radio buttons share the group box as parent, Qt makes them exclusive, so
    // at most one thickness can be checked at a time.
    for (auto [name, text] : {std::pair{"LineThin", "Thin"}, std::pair{"LineMedium", "Medium"},
                              std::pair{"LineThick", "Thick"}}) {
        auto* r = new QRadioButton(text, group);
        r->setObjectName(name);
        gv->addWidget(r);
    }
    v->addWidget(group);

    for (auto [name, text] :
         {std::pair{"LoadLastFileCheckBox", "Load Last File on Startup"},
          std::pair{"BendLinesCheckBox", "Show Bend Lines"},
          std::pair{"SeamLineCheckBox", "Show Seam Line"},
          std::pair{"SideCutsCheckBox", "Show Side Cuts"}}) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(name);
        v->addWidget(c);
    }
    auto* aids = new QGroupBox("PDF Print Aids", this);
    auto* av = new QVBoxLayout(aids);
    for (auto [name, text] :
         {std::pair{"PrintAidScaleCheckBox", "Scale Check Square on Every Page"},
          std::pair{"PrintAidMarksCheckBox", "Alignment Marks"},
          std::pair{"PrintAidMapCheckBox", "Assembly Map Page"},
          std::pair{"PrintAidLineStylesCheckBox", "Dashed Bend, Seam and Cut Lines"}}) {
        // These boxes sit inside the print-aids group, while the four above are direct children of
        // the dialog.
        auto* c = new QCheckBox(text, aids);
        c->setObjectName(name);
        av->addWidget(c);
    }
    v->addWidget(aids);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("SettingsOkButton");
    // Being the default button, OK also answers the Enter key.
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("SettingsCancelButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    // OK applies (writes the settings, relabels); Cancel, Esc and the close button put every
    // value back, which the main window does when the dialog is rejected.
    connect(ok, &QPushButton::clicked, this, [this, mainForm] {
        // The settings are applied before accept(), so they are already written when exec()
        // returns Accepted.
        SettingsOkClick(mainForm->ws());
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // This runs last so that the size hint covers every row and button; the dialog then cannot be
    // resized.
    setFixedSize(sizeHint());
}

} // namespace frustik

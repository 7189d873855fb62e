// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's widgets: input tabs, result bands, drawings, status line and menu.
#include "MainForm.h"
#include "Viewport3D.h"
#include "app/MainUnit.h"
#include "model/Workspace.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "CadView.h"
#include "PlateWidgets.h"

namespace frustik {

namespace {

enum class Unit { Length, Degrees, None };

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// One input row: caption, field, unit label.
QLineEdit* AddField(QFormLayout* form, QWidget* parent, const char* name, const char* caption,
                    Unit unit)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMinimumWidth(90);
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    auto* u = new QLabel(parent);
    u->setMinimumWidth(28);
    if (unit == Unit::Length)
        u->setProperty("unitLabel", true);
    else if (unit == Unit::Degrees)
        u->setText("deg");
    row->addWidget(u);
    form->addRow(caption, row);
    return edit;
}

QWidget* TabHeader(QWidget* parent, const char* title, const char* hintName, const char* hint,
                   QPushButton*& calculate)
{
    auto* header = new QFrame(parent);
    header->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(header);
    auto* t = new QLabel(title, header);
    QFont f = t->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    t->setFont(f);
    v->addWidget(t);
    calculate = new QPushButton("Calculate", header);
    calculate->setToolTip("Calculate the part (F2)");
    v->addWidget(calculate);
    auto* h = NamedLabel(header, hintName, hint);
    h->setWordWrap(true);
    v->addWidget(h);
    return header;
}

QWidget* Scrolled(QWidget* inner)
{
    auto* s = new QScrollArea;
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setWidget(inner);
    return s;
}

QFrame* BandFrame(QWidget* parent, const char* name)
{
    auto* b = new QFrame(parent);
    b->setObjectName(name);
    b->setFrameShape(QFrame::StyledPanel);
    return b;
}

} // namespace

QWidget* TMainForm::BuildConeTab()
{
    auto* page = new QWidget;
    page->setObjectName("ConeInput");
    auto* v = new QVBoxLayout(page);
    QPushButton* calc = nullptr;
    v->addWidget(TabHeader(page, "Cone Dimensions", "ConeHint",
                           "Requires One Diameter and Two Other Dims.", calc));
    calc->setObjectName("ConeCalculateButton");
    connect(calc, &QPushButton::clicked, this, [this] { Run([](Workspace& w) { MenuCalculate(w); }); });

    auto* inner = new QWidget;
    auto* iv = new QVBoxLayout(inner);
    auto* dims = new QFormLayout;
    AddField(dims, inner, "ConeTopDiameter", "Top Diameter:", Unit::Length);
    AddField(dims, inner, "ConeBottomDiameter", "Bottom Diameter:", Unit::Length);
    AddField(dims, inner, "ConeHeight", "Height:", Unit::Length);
    AddField(dims, inner, "SideAngle", "Side Angle:", Unit::Degrees);
    AddField(dims, inner, "SideLength", "Side Length:", Unit::Length);
    iv->addLayout(dims);

    auto* group = new QGroupBox("Irregular Cone", inner);
    auto* gv = new QVBoxLayout(group);
    gv->addWidget(new QLabel("Enter Modifiers", group));
    auto* mods = new QFormLayout;
    AddField(mods, group, "ConeTopXShift", "Top Shift:", Unit::Length);
    AddField(mods, group, "ConeTopAngle", "Top Angle:", Unit::Degrees);
    AddField(mods, group, "BottomAngle", "Bottom Angle:", Unit::Degrees);
    AddField(mods, group, "TopEllipseWidth", "Top Ellipse Short Axis:", Unit::Length);
    AddField(mods, group, "BottomEllipseWidth", "Bot Ellipse Short Axis:", Unit::Length);
    gv->addLayout(mods);
    iv->addWidget(group);
    // Below the modifiers, so the keyboard reaches the dimensions and modifiers first.
    auto* plate = new QFormLayout;
    AddPlateRows(plate, inner, "ConeThickness", "ConeThicknessRef");
    iv->addLayout(plate);
    iv->addStretch();
    v->addWidget(Scrolled(inner), 1);
    return page;
}

QWidget* TMainForm::BuildSquareTab()
{
    auto* page = new QWidget;
    page->setObjectName("SquareInput");
    auto* v = new QVBoxLayout(page);
    QPushButton* calc = nullptr;
    v->addWidget(TabHeader(page, "Square to Round", "SquareHint", "Requires Top Dia. Width, Height", calc));
    calc->setObjectName("SquareCalculateButton");
    connect(calc, &QPushButton::clicked, this, [this] { Run([](Workspace& w) { MenuCalculate(w); }); });

    auto* inner = new QWidget;
    auto* iv = new QVBoxLayout(inner);
    auto* f = new QFormLayout;
    AddField(f, inner, "SquareWidth", "Bottom Width:", Unit::Length);
    AddField(f, inner, "SquareLength", "Bottom Length:", Unit::Length);
    AddField(f, inner, "SquareHeight", "Height:", Unit::Length);
    AddField(f, inner, "SquareTopDiameter", "Top Diameter:", Unit::Length);
    AddField(f, inner, "SquareTopXShift", "Top X Shift:", Unit::Length);
    AddField(f, inner, "SquareTopYShift", "Top Y Shift:", Unit::Length);
    AddField(f, inner, "SquareTopAngle", "Top Angle:", Unit::Degrees);
    AddPlateRows(f, inner, "SquareThickness", "SquareThicknessRef");

    auto* bends = new QHBoxLayout;
    auto* down = new QToolButton(inner);
    down->setObjectName("BendsDownButton");
    down->setArrowType(Qt::LeftArrow);
    auto* bendsEdit = new QLineEdit(inner);
    bendsEdit->setObjectName("BendsEdit");
    bendsEdit->setReadOnly(true);
    bendsEdit->setAlignment(Qt::AlignCenter);
    bendsEdit->setMaximumWidth(50);
    auto* up = new QToolButton(inner);
    up->setObjectName("BendsUpButton");
    up->setArrowType(Qt::RightArrow);
    bends->addWidget(down);
    bends->addWidget(bendsEdit);
    bends->addWidget(up);
    bends->addStretch();
    f->addRow("Bends Per Corner:", bends);
    connect(down, &QToolButton::clicked, this, [this] { Run([](Workspace& w) { OnBendsButton(w, 1); }); });
    connect(up, &QToolButton::clicked, this, [this] { Run([](Workspace& w) { OnBendsButton(w, 2); }); });

    auto* half = new QCheckBox("Half Pattern", inner);
    half->setObjectName("HalfPatternCheckBox");
    f->addRow(QString(), half);
    iv->addLayout(f);
    iv->addStretch();
    v->addWidget(Scrolled(inner), 1);
    return page;
}

QWidget* TMainForm::BuildFlatShapeTab()
{
    auto* page = new QWidget;
    page->setObjectName("FlatShapeTab");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);

    auto* dims = BandFrame(page, "RegularDataDisplay");
    auto* dv = new QVBoxLayout(dims);
    auto* titleRow = new QHBoxLayout;
    auto* title = NamedLabel(dims, "DimensionsTitle");
    QFont tf = title->font();
    tf.setBold(true);
    title->setFont(tf);
    titleRow->addWidget(title);
    titleRow->addStretch();
    auto* zoom = new QPushButton("Zoom All", dims);
    zoom->setObjectName("FlatZoomAllButton");
    connect(zoom, &QPushButton::clicked, this, [this] { Run([](Workspace& w) { OnZoomAllFlat(w); }); });
    titleRow->addWidget(zoom);
    dv->addLayout(titleRow);
    auto* grid = new QGridLayout;
    const struct { const char* caption; const char* value; } values[] = {
        {"LargeRadiusCaption", "LargeRadius"}, {"SmallRadiusCaption", "SmallRadius"},
        {"AngleACaption", "AngleA"},           {"WidthXCaption", "WidthX"},
        {"HeightYCaption", "HeightY"},         {"InnerCordCaption", "InnerCord"},
        {"OuterCordCaption", "OuterCord"},
    };
    int col = 0;
    for (const auto& r : values) {
        grid->addWidget(NamedLabel(dims, r.caption), 0, col);
        auto* val = NamedLabel(dims, r.value);
        val->setTextInteractionFlags(Qt::TextSelectableByMouse);
        val->setMinimumWidth(60);
        grid->addWidget(val, 1, col);
        ++col;
    }
    grid->addWidget(NamedLabel(dims, "NumSegmentsCaption"), 0, col);
    auto* seg = new QSpinBox(dims);
    seg->setObjectName("NumSegments");
    grid->addWidget(seg, 1, col++);
    grid->addWidget(NamedLabel(dims, "OverlapCaption"), 0, col);
    auto* overlapRow = new QHBoxLayout;
    auto* overlap = new QLineEdit(dims);
    overlap->setObjectName("Overlap");
    overlap->setMaximumWidth(70);
    overlapRow->addWidget(overlap);
    auto* ou = new QLabel(dims);
    ou->setProperty("unitLabel", true);
    overlapRow->addWidget(ou);
    grid->addLayout(overlapRow, 1, col++);
    grid->setColumnStretch(col, 1);
    dv->addLayout(grid);
    v->addWidget(dims);
    v->addWidget(BuildPlateBand(page));
    v->addWidget(BuildElbowBand(page));
    v->addWidget(BuildBranchBand(page));

    auto* bendsBand = BandFrame(page, "BendDisplay");
    auto* bh = new QHBoxLayout(bendsBand);
    bh->addWidget(new QLabel("No. of Bends:", bendsBand));
    auto* bendSpin = new QSpinBox(bendsBand);
    bendSpin->setObjectName("BendSpinBox");
    bh->addWidget(bendSpin);
    bh->addWidget(new QLabel("Bend Angle:", bendsBand));
    bh->addWidget(NamedLabel(bendsBand, "BendAngleLabel"));
    bh->addWidget(new QLabel("deg", bendsBand));
    bh->addStretch();
    v->addWidget(bendsBand);

    auto* seamBand = BandFrame(page, "SeamDisplay");
    auto* sh = new QHBoxLayout(seamBand);
    sh->addWidget(NamedLabel(seamBand, "SeamCaption"));
    auto* seamSpin = new QSpinBox(seamBand);
    seamSpin->setObjectName("SeamSpinBox");
    sh->addWidget(seamSpin);
    sh->addWidget(new QLabel("Bounding Box:", seamBand));
    sh->addWidget(NamedLabel(seamBand, "BoundingBoxLabel"));
    sh->addStretch();
    v->addWidget(seamBand);

    FCadView1 = new CadView(FWs.CadDraw1, page);
    FCadView1->setObjectName("CadDraw1");
    v->addWidget(FCadView1, 1);
    return page;
}

QWidget* TMainForm::BuildSheetTab()
{
    auto* page = new QWidget;
    page->setObjectName("SheetTab");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);

    auto* sheet = BandFrame(page, "SheetDataDisplay");
    auto* sh = new QHBoxLayout(sheet);
    auto smallEdit = [&](QWidget* parent, const char* name) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setMaximumWidth(70);
        return e;
    };
    auto unitLabel = [&](QWidget* parent) {
        auto* u = new QLabel(parent);
        u->setProperty("unitLabel", true);
        return u;
    };
    sh->addWidget(new QLabel("Sheet Size:", sheet));
    sh->addWidget(new QLabel("Width:", sheet));
    sh->addWidget(smallEdit(sheet, "SheetWidth"));
    sh->addWidget(new QLabel("Height:", sheet));
    sh->addWidget(smallEdit(sheet, "SheetHeight"));
    sh->addWidget(unitLabel(sheet));
    sh->addWidget(new QLabel("Clearance Between:", sheet));
    sh->addWidget(new QLabel("X:", sheet));
    sh->addWidget(smallEdit(sheet, "XClearenceEdit"));
    sh->addWidget(new QLabel("Y:", sheet));
    sh->addWidget(smallEdit(sheet, "YClearenceEdit"));
    sh->addWidget(unitLabel(sheet));
    auto* save = new QPushButton("Save CAD", sheet);
    save->setObjectName("SheetSaveCadButton");
    connect(save, &QPushButton::clicked, this, [this] { Run([](Workspace& w) { OnSheetSaveCad(w); }); });
    sh->addWidget(save);
    auto* zoom = new QPushButton("Zoom All", sheet);
    zoom->setObjectName("SheetZoomAllButton");
    connect(zoom, &QPushButton::clicked, this, [this] { Run([](Workspace& w) { OnZoomAllSheet(w); }); });
    sh->addWidget(zoom);
    sh->addWidget(NamedLabel(sheet, "SheetLabel"));
    sh->addStretch();
    v->addWidget(sheet);

    auto* cuts = BandFrame(page, "SideCutDisplay");
    auto* ch = new QHBoxLayout(cuts);
    ch->addWidget(new QLabel("Top Cut Width:", cuts));
    ch->addWidget(smallEdit(cuts, "TopCutWidthEdit"));
    ch->addWidget(new QLabel("Bottom Cut Width:", cuts));
    ch->addWidget(smallEdit(cuts, "BottomCutWidthEdit"));
    ch->addWidget(new QLabel("OR", cuts));
    ch->addWidget(new QLabel("Top Arc Length:", cuts));
    ch->addWidget(smallEdit(cuts, "TopArcLengthEdit"));
    ch->addWidget(new QLabel("Bottom Arc Length:", cuts));
    ch->addWidget(smallEdit(cuts, "BottomArcLengthEdit"));
    ch->addWidget(unitLabel(cuts));
    ch->addStretch();
    v->addWidget(cuts);

    FCadView2 = new CadView(FWs.CadDraw2, page);
    FCadView2->setObjectName("CadDraw2");
    v->addWidget(FCadView2, 1);
    return page;
}

void TMainForm::BuildLayout()
{
    auto* left = new QTabWidget;
    left->setObjectName("TabControl2");
    left->addTab(BuildConeTab(), "Cone");
    left->addTab(BuildSquareTab(), "Square");
    left->addTab(BuildPipeTab(), "Pipe");
    left->setMinimumWidth(340);
    connect(left, &QTabWidget::tabBarClicked, this, [this](int index) {
        // Clicking the "Cone" tab recalculates as the Calculate command does.
        if (index == 0)
            Run([](Workspace& w) { MenuCalculate(w); });
    });

    auto* right = new QTabWidget;
    right->setObjectName("TabControl1");
    FViewport3D = new Viewport3D(FWs);
    auto* solid = FViewport3D;
    solid->setObjectName("ConeTab");
    // Mnemonics let the keyboard reach each view (Alt+S, Alt+L, Alt+H).
    right->addTab(solid, "&Solid");
    right->addTab(BuildFlatShapeTab(), "F&lat Shape");
    right->addTab(BuildSheetTab(), "S&heet");

    auto* split = new QSplitter;
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);

    auto* status = new QLabel;
    status->setObjectName("StatusLabel");
    status->setStyleSheet("color: red;");
    statusBar()->addWidget(status, 1);
}

void TMainForm::BuildMenu()
{
    auto* file = menuBar()->addMenu("&File");
    auto add = [this](QMenu* m, const char* name, const QString& text, auto&& fn,
                      QKeySequence key = {}) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    add(file, "MenuSaveDefinition", "Save Definition",
        [this] { Run([](Workspace& w) { MenuSaveDefinition(w); }); }, QKeySequence("Ctrl+S"));
    add(file, "MenuLoadDefinition", "Load Definition",
        [this] { Run([](Workspace& w) { MenuLoadDefinition(w); }); }, QKeySequence("Ctrl+O"));
    file->addSeparator();
    add(file, "MenuSave3DCAD", "Save 3D CAD", [this] { Run([](Workspace& w) { MenuSave3DCad(w); }); });
    add(file, "MenuPrintToPDF", "Save Flat Pattern PDF",
        [this] { Run([](Workspace& w) { MenuSaveFlatPatternPdf(w); }); });
    add(file, "MenuSaveFlatCAD", "Save Flat Pattern CAD",
        [this] { Run([](Workspace& w) { MenuSaveFlatPatternCad(w); }); });
    add(file, "MenuPrintCover", "Print Data Sheet", [this] { PrintDataSheetDialog(); });
    add(file, "MenuDimensionFile", "Dimension File",
        [this] { Run([](Workspace& w) { MenuDimensionFile(w); }); });
    file->addSeparator();
    add(file, "MenuSettings", "Settings", [this] { ShowSettingsDialog(); });
    file->addSeparator();
    add(file, "MenuExit", "E&xit", [this] { close(); });

    auto* view = menuBar()->addMenu("&View");
    add(view, "MenuCalculate", "Calculate", [this] { Run([](Workspace& w) { MenuCalculate(w); }); },
        QKeySequence(Qt::Key_F2));
    add(view, "MenuResetView", "Reset View", [this] { Run([](Workspace& w) { MenuResetView(w); }); },
        QKeySequence(Qt::Key_F3));
    add(view, "MenuTopView", "Top View", [this] { Run([](Workspace& w) { MenuTopView(w); }); });
    add(view, "MenuFrontView", "Front View", [this] { Run([](Workspace& w) { MenuFrontView(w); }); });
    view->addSeparator();
    add(view, "MenuClearData", "Clear Data", [this] { Run([](Workspace& w) { MenuClearData(w); }); });

    auto* help = menuBar()->addMenu("&Help");
    add(help, "MenuHelpIndex", "Index", [this] { Run([](Workspace& w) { MenuHelpIndex(w); }); });
    add(help, "MenuAbout", "About", [this] { ShowAbout(); });
}

} // namespace frustik

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's widgets: input tabs, result bands, drawings, status line and menu.
#include "MainForm.h"
#include "Viewport3D.h"
#include "app/DefinitionFile.h"
#include "app/Commands.h"
#include "app/Workspace.h"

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
#include <QScrollBar>
#include <QEvent>
#include <QGridLayout>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "CadView.h"
#include "PartSketch.h"
#include "PlateWidgets.h"

namespace frustik {

namespace {

// Builds every widget of the main window: the three input tabs on the left and the solid,
// flat-shape and sheet views on the right, joined by a splitter, plus the status label and the
// menu bar. Widgets get the object names that the form binding and ShowForm look up, and unit
// labels are marked with the unitLabel or valueUnit property instead of fixed text. Each button
// and most menu items run one core command through Run, so a click ends with the form shown again.
// BuildLayout calls the tab builders, and BuildMenu creates the recent-files submenu that
// UpdateRecentMenu fills.
enum class Unit { Length, Degrees, None };

// A label, empty or with text, whose object name is the control it shows.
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
    // Length rows get an empty label flagged unitLabel so the length unit can be filled in,
    // Degrees rows get a fixed "deg", and None rows leave the label empty and unflagged.
    if (unit == Unit::Length)
        u->setProperty("unitLabel", true);
    else if (unit == Unit::Degrees)
        u->setText("deg");
    row->addWidget(u);
    form->addRow(caption, row);
    return edit;
}

// Makes a framed header with a bold title two points larger than normal, a Calculate button and a
// word-wrapped hint label named hintName; the button is handed back through calculate so the
// caller can name and connect it.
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
    // The F2 in the tool tip matches the shortcut of View, Calculate in BuildMenu.
    calculate->setToolTip("Calculate the part (F2)");
    v->addWidget(calculate);
    auto* h = NamedLabel(header, hintName, hint);
    h->setWordWrap(true);
    v->addWidget(h);
    return header;
}

// Wraps a tab's inner widget in a frameless, resizable scroll area, so a short window scrolls the
// inputs instead of squeezing them.
QWidget* Scrolled(QWidget* inner)
{
    auto* s = new QScrollArea;
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setWidget(inner);
    return s;
}

// Each band is a named frame with a styled panel, the same look as the ordinate bands.
QFrame* BandFrame(QWidget* parent, const char* name)
{
    auto* b = new QFrame(parent);
    b->setObjectName(name);
    b->setFrameShape(QFrame::StyledPanel);
    return b;
}

// Narrowest width at which a field still shows a number like "12500.25" whole.
int ReadableEditWidth(const QLineEdit* e)
{
    // Measured with the field's own font, plus 16 pixels for the frame and padding, so the width
    // follows the font size.
    return e->fontMetrics().horizontalAdvance("12500.25") + 16;
}

// The result bands above a drawing. When the window is narrower than the bands they scroll
// sideways instead of squeezing their fields; their height follows the bands shown.
class BandScroller : public QScrollArea {
public:
    // Only sideways scrolling is possible here: the vertical bar is always off and the height is
    // fixed. Filtering the bands' events lets the area change height when a band is shown or
    // hidden.
    BandScroller(QWidget* bands, QWidget* parent) : QScrollArea(parent)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setWidget(bands);
        bands->installEventFilter(this);
    }
    QSize sizeHint() const override
    {
        // The height is the bands' preferred height plus the horizontal bar's height when the bar
        // is visible, so the bar never covers the last band; for example, bands 180 high with a
        // 14-pixel bar ask for 194.
        const int bar = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->sizeHint().height() : 0;
        return {widget()->minimumSizeHint().width(), widget()->sizeHint().height() + bar};
    }
    // A minimum width of only 50 lets the window become much narrower than the bands, and the
    // scroll bar then takes over.
    QSize minimumSizeHint() const override { return {50, sizeHint().height()}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A LayoutRequest from the bands means their size hint has changed, for example because a
        // band was shown or hidden; updateGeometry makes the enclosing layout take the new height.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        updateGeometry(); // the scroll bar may have come or gone
    }
};

} // namespace

QWidget* TMainForm::BuildConeTab()
{
    auto* page = new QWidget;
    page->setObjectName("ConeInput");
    auto* v = new QVBoxLayout(page);
    QPushButton* calc = nullptr;
    // TabHeader sets calc, so it is non-null when it is named and connected below.
    v->addWidget(TabHeader(page, "Cone Dimensions", "ConeHint",
                           "Requires One Diameter and Two Other Dims.", calc));
    calc->setObjectName("ConeCalculateButton");
    connect(calc, &QPushButton::clicked, this, [this] { Run([](Workspace& w) { MenuCalculate(w); }); });

    auto* inner = new QWidget;
    auto* iv = new QVBoxLayout(inner);
    // Kept in FConeSketch for unit updates and focus highlighting; the sketch sits above the
    // fields.
    FConeSketch = new PartSketch(PartSketch::Kind::Cone, inner);
    iv->addWidget(FConeSketch);
    auto* dims = new QFormLayout;
    // The object names are the form's control names: the binding ties each field to its control by
    // name, and the sketch highlight uses the same name.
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
    // The stretch keeps the rows at the top when the scroll area is taller than they are.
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
    // Kept in FSquareSketch, like the cone's sketch, for unit updates and highlighting.
    FSquareSketch = new PartSketch(PartSketch::Kind::SquareToRound, inner);
    iv->addWidget(FSquareSketch);
    auto* f = new QFormLayout;
    AddField(f, inner, "SquareWidth", "Bottom Width:", Unit::Length);
    AddField(f, inner, "SquareLength", "Bottom Length:", Unit::Length);
    AddField(f, inner, "SquareHeight", "Height:", Unit::Length);
    AddField(f, inner, "SquareTopDiameter", "Top Diameter:", Unit::Length);
    AddField(f, inner, "SquareTopXShift", "Top X Shift:", Unit::Length);
    AddField(f, inner, "SquareTopYShift", "Top Y Shift:", Unit::Length);
    AddField(f, inner, "SquareTopAngle", "Top Angle:", Unit::Degrees);
    AddPlateRows(f, inner, "SquareThickness", "SquareThicknessRef");

    // The bends count is a read-only field between two arrow buttons; it changes only through the
    // buttons, which pass 1 (down) or 2 (up) to OnBendsButton.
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

    // No handler is connected here; the binding's check-box wiring stores the value under the
    // object name.
    auto* half = new QCheckBox("Half Pattern", inner);
    half->setObjectName("HalfPatternCheckBox");
    // An empty caption puts the check box in the field column, lined up with the inputs.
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

    // The dimensions band holds a bold title label whose text comes from the form, a Zoom All
    // button and a grid of result values.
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
    grid->setHorizontalSpacing(12);
    // Caption labels get their text from the form by name; each value label carries a valueUnit
    // property, "length" or "deg", that names the unit shown with its value.
    const struct { const char* caption; const char* value; const char* unit; } values[] = {
        {"LargeRadiusCaption", "LargeRadius", "length"}, {"SmallRadiusCaption", "SmallRadius", "length"},
        {"AngleACaption", "AngleA", "deg"},              {"WidthXCaption", "WidthX", "length"},
        {"HeightYCaption", "HeightY", "length"},         {"InnerCordCaption", "InnerCord", "length"},
        {"OuterCordCaption", "OuterCord", "length"},
    };
    // Two rows of captions and values keep every value readable in a narrow window.
    constexpr int kPerRow = 5;
    // Captions go into even grid rows and values into the row below. With five per row, the seven
    // values fill columns 0 to 4 of rows 0-1 and columns 0 to 1 of rows 2-3, leaving col at 2.
    int col = 0, row = 0;
    for (const auto& r : values) {
        grid->addWidget(NamedLabel(dims, r.caption), row, col);
        auto* val = NamedLabel(dims, r.value);
        val->setTextInteractionFlags(Qt::TextSelectableByMouse);
        val->setProperty("valueUnit", r.unit);
        // Wide enough for a value like "00000.0000 mm" in the label's own font, plus 4 pixels.
        val->setMinimumWidth(val->fontMetrics().horizontalAdvance("00000.0000 mm") + 4);
        grid->addWidget(val, row + 1, col);
        if (++col == kPerRow) {
            col = 0;
            row += 2;
        }
    }
    // NumSegments and the overlap field follow the last value in the same rows; with seven values,
    // they land in columns 2 and 3 of rows 2-3.
    grid->addWidget(NamedLabel(dims, "NumSegmentsCaption"), row, col);
    auto* seg = new QSpinBox(dims);
    seg->setObjectName("NumSegments");
    grid->addWidget(seg, row + 1, col++);
    grid->addWidget(NamedLabel(dims, "OverlapCaption"), row, col);
    auto* overlapRow = new QHBoxLayout;
    auto* overlap = new QLineEdit(dims);
    overlap->setObjectName("Overlap");
    overlap->setMinimumWidth(ReadableEditWidth(overlap));
    overlap->setMaximumWidth(90);
    overlapRow->addWidget(overlap);
    // OverlapUnit is the label that ShowStatusAndSheetCount hides along with the overlap field.
    auto* ou = new QLabel(dims);
    ou->setObjectName("OverlapUnit");
    ou->setProperty("unitLabel", true);
    overlapRow->addWidget(ou);
    grid->addLayout(overlapRow, row + 1, col++);
    // Column 5, just past the five value columns, takes the spare width so the values stay packed
    // to the left.
    grid->setColumnStretch(kPerRow, 1);
    dv->addLayout(grid);
    // All bands go into one widget inside a BandScroller, so they scroll sideways together; the
    // plate, elbow and branch bands come from their own builders.
    auto* bands = new QWidget;
    auto* bv = new QVBoxLayout(bands);
    bv->setContentsMargins(0, 0, 0, 0);
    bv->addWidget(dims);
    bv->addWidget(BuildPlateBand(page));
    bv->addWidget(BuildElbowBand(page));
    bv->addWidget(BuildBranchBand(page));

    // The bends band has a spin box named BendSpinBox, whose value the binding stores, and the
    // resulting angle shown in degrees.
    auto* bendsBand = BandFrame(page, "BendDisplay");
    auto* bh = new QHBoxLayout(bendsBand);
    bh->addWidget(new QLabel("No. of Bends:", bendsBand));
    auto* bendSpin = new QSpinBox(bendsBand);
    bendSpin->setObjectName("BendSpinBox");
    bh->addWidget(bendSpin);
    bh->addWidget(new QLabel("Bend Angle:", bendsBand));
    auto* bendAngle = NamedLabel(bendsBand, "BendAngleLabel");
    bendAngle->setProperty("valueUnit", "deg");
    bh->addWidget(bendAngle);
    bh->addStretch();
    bv->addWidget(bendsBand);

    // The seam band has a seam spin box with a caption from the form, and the bounding box shown
    // in the length unit.
    auto* seamBand = BandFrame(page, "SeamDisplay");
    auto* sh = new QHBoxLayout(seamBand);
    sh->addWidget(NamedLabel(seamBand, "SeamCaption"));
    auto* seamSpin = new QSpinBox(seamBand);
    seamSpin->setObjectName("SeamSpinBox");
    sh->addWidget(seamSpin);
    sh->addWidget(new QLabel("Bounding Box:", seamBand));
    auto* box = NamedLabel(seamBand, "BoundingBoxLabel");
    box->setProperty("valueUnit", "length");
    sh->addWidget(box);
    sh->addStretch();
    bv->addWidget(seamBand);
    v->addWidget(new BandScroller(bands, page));

    // The flat-shape drawing shows FWs.CadDraw1 and gets all the height left below the bands
    // (stretch 1).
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

    auto* bands = new QWidget;
    auto* bv = new QVBoxLayout(bands);
    bv->setContentsMargins(0, 0, 0, 0);
    auto* sheet = BandFrame(bands, "SheetDataDisplay");
    auto* sg = new QGridLayout(sheet);
    auto smallEdit = [&](QWidget* parent, const char* name) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        // Wide enough for "2500.5" whatever the window's width: the band scrolls instead.
        e->setMinimumWidth(ReadableEditWidth(e));
        e->setMaximumWidth(90);
        return e;
    };
    // Each unit label is flagged unitLabel so it shows the current length unit; one label at the
    // end of a row serves both fields in that row.
    auto unitLabel = [&](QWidget* parent) {
        auto* u = new QLabel(parent);
        u->setProperty("unitLabel", true);
        return u;
    };
    // Places the widgets left to right in one grid row, starting at column 0.
    auto addRow = [](QGridLayout* g, int row, std::initializer_list<QWidget*> widgets) {
        int col = 0;
        for (QWidget* w : widgets)
            g->addWidget(w, row, col++);
    };
    // Row 0 holds the sheet width and height, and row 1 the X and Y clearance; both rows end with
    // their unit in column 5, so the buttons in column 6 line up.
    addRow(sg, 0, {new QLabel("Sheet Size:", sheet), new QLabel("Width:", sheet),
                   smallEdit(sheet, "SheetWidth"), new QLabel("Height:", sheet),
                   smallEdit(sheet, "SheetHeight"), unitLabel(sheet)});
    addRow(sg, 1, {new QLabel("Clearance Between:", sheet), new QLabel("X:", sheet),
                   smallEdit(sheet, "XClearenceEdit"), new QLabel("Y:", sheet),
                   smallEdit(sheet, "YClearenceEdit"), unitLabel(sheet)});
    auto* save = new QPushButton("Save CAD", sheet);
    save->setObjectName("SheetSaveCadButton");
    connect(save, &QPushButton::clicked, this, [this] { Run([](Workspace& w) { OnSheetSaveCad(w); }); });
    sg->addWidget(save, 0, 6);
    auto* zoom = new QPushButton("Zoom All", sheet);
    zoom->setObjectName("SheetZoomAllButton");
    connect(zoom, &QPushButton::clicked, this, [this] { Run([](Workspace& w) { OnZoomAllSheet(w); }); });
    sg->addWidget(zoom, 1, 6);
    // One line per sheet orientation, the one that holds more pieces in bold.
    auto* count = NamedLabel(sheet, "SheetLabel");
    // Rich text, because ShowStatusAndSheetCount writes <b> and <br> into this label.
    count->setTextFormat(Qt::RichText);
    // Spans rows 0 and 1 in column 7, beside both buttons; column 8 then takes the spare width.
    sg->addWidget(count, 0, 7, 2, 1);
    sg->setColumnStretch(8, 1);
    bv->addWidget(sheet);

    // The side-cut band has cut widths in row 0 and arc lengths in row 1, with the second row
    // captioned as the alternative to the first.
    auto* cuts = BandFrame(bands, "SideCutDisplay");
    auto* cg = new QGridLayout(cuts);
    addRow(cg, 0, {new QLabel("Top Cut Width:", cuts), smallEdit(cuts, "TopCutWidthEdit"),
                   new QLabel("Bottom Cut Width:", cuts), smallEdit(cuts, "BottomCutWidthEdit"),
                   unitLabel(cuts)});
    addRow(cg, 1, {new QLabel("OR  Top Arc Length:", cuts), smallEdit(cuts, "TopArcLengthEdit"),
                   new QLabel("Bottom Arc Length:", cuts), smallEdit(cuts, "BottomArcLengthEdit"),
                   unitLabel(cuts)});
    cg->setColumnStretch(5, 1);
    bv->addWidget(cuts);
    v->addWidget(new BandScroller(bands, page));

    // The sheet drawing shows FWs.CadDraw2 and fills the height left below the bands.
    FCadView2 = new CadView(FWs.CadDraw2, page);
    FCadView2->setObjectName("CadDraw2");
    v->addWidget(FCadView2, 1);
    return page;
}

void TMainForm::BuildLayout()
{
    // The input tabs go on the left in TabControl2, and the views go on the right in TabControl1.
    auto* left = new QTabWidget;
    left->setObjectName("TabControl2");
    left->addTab(BuildConeTab(), "C&one");
    left->addTab(BuildSquareTab(), "S&quare");
    left->addTab(BuildPipeTab(), "&Pipe");
    left->setMinimumWidth(340);
    // Switching the input tab puts the cursor into its first field, ready for typing.
    connect(left, &QTabWidget::currentChanged, this, [this](int index) {
        // Only the cone (0) and square (1) tabs name a first field; the pipe tab (2) leaves the
        // focus where it is.
        const char* first = index == 0 ? "ConeTopDiameter" : index == 1 ? "SquareWidth" : nullptr;
        if (auto* e = first ? findChild<QLineEdit*>(first) : nullptr) {
            e->setFocus();
            // Selecting the text lets the first keystroke replace the old value.
            e->selectAll();
        }
    });
    connect(left, &QTabWidget::tabBarClicked, this, [this](int index) {
        // Clicking the "Cone" tab recalculates as the Calculate command does.
        if (index == 0)
            Run([](Workspace& w) { MenuCalculate(w); });
    });

    auto* right = new QTabWidget;
    right->setObjectName("TabControl1");
    // Built from the workspace and kept in FViewport3D so ShowForm can call Refresh; its object
    // name is ConeTab.
    FViewport3D = new Viewport3D(FWs);
    auto* solid = FViewport3D;
    solid->setObjectName("ConeTab");
    // Mnemonics let the keyboard reach each view (Alt+S, Alt+L, Alt+E); Alt+H stays Help's.
    right->addTab(solid, "&Solid");
    right->addTab(BuildFlatShapeTab(), "F&lat Shape");
    right->addTab(BuildSheetTab(), "Sh&eet");

    FSplitter = new QSplitter;
    FSplitter->setObjectName("MainSplitter");
    FSplitter->addWidget(left);
    FSplitter->addWidget(right);
    // The right pane gets all extra width, neither pane can collapse to nothing, and the left pane
    // keeps at least 340 pixels.
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setChildrenCollapsible(false);
    setCentralWidget(FSplitter);

    auto* status = new QLabel;
    status->setObjectName("StatusLabel");
    // StatusLabel fills the status bar (stretch 1); ShowStatusAndSheetCount sets its colour.
    statusBar()->addWidget(status, 1);
}

void TMainForm::BuildMenu()
{
    auto* file = menuBar()->addMenu("&File");
    // Adds an action with an object name and an optional shortcut and connects it to fn; an empty
    // key sequence sets no shortcut.
    auto add = [this](QMenu* m, const char* name, const QString& text, auto&& fn,
                      QKeySequence key = {}) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    add(file, "MenuSaveDefinition", "&Save Definition",
        [this] { Run([](Workspace& w) { MenuSaveDefinition(w); }); }, QKeySequence("Ctrl+S"));
    add(file, "MenuSaveDefinitionAs", "Save Definition &As...",
        [this] { Run([](Workspace& w) { MenuSaveDefinitionAs(w); }); },
        QKeySequence("Ctrl+Shift+S"));
    add(file, "MenuLoadDefinition", "&Load Definition",
        [this] { Run([](Workspace& w) { MenuLoadDefinition(w); }); }, QKeySequence("Ctrl+O"));
    FRecentMenu = file->addMenu("&Recent Files");
    FRecentMenu->setObjectName("MenuRecentFiles");
    // The recent submenu is refilled from the workspace each time it is about to open, so it
    // matches the list even if nothing else has called UpdateRecentMenu.
    connect(FRecentMenu, &QMenu::aboutToShow, this, [this] { UpdateRecentMenu(); });
    file->addSeparator();
    add(file, "MenuSave3DCAD", "Save 3D &CAD", [this] { Run([](Workspace& w) { MenuSave3DCad(w); }); });
    add(file, "MenuPrintToPDF", "Save Flat Pattern &PDF",
        [this] { Run([](Workspace& w) { MenuSaveFlatPatternPdf(w); }); });
    add(file, "MenuSaveFlatCAD", "Save &Flat Pattern CAD",
        [this] { Run([](Workspace& w) { MenuSaveFlatPatternCad(w); }); });
    // Print Data Sheet and Settings call this window's own dialogs directly rather than through
    // Run; the settings dialog runs the core itself after exec.
    add(file, "MenuPrintCover", "Print &Data Sheet", [this] { PrintDataSheetDialog(); });
    add(file, "MenuDimensionFile", "Di&mension File",
        [this] { Run([](Workspace& w) { MenuDimensionFile(w); }); });
    file->addSeparator();
    add(file, "MenuSettings", "Se&ttings", [this] { ShowSettingsDialog(); });
    file->addSeparator();
    // Exit closes the window, so closeEvent stores the placement and calls CloseMainWindow.
    add(file, "MenuExit", "E&xit", [this] { close(); });

    auto* view = menuBar()->addMenu("&View");
    // F2 and F3 are the shortcuts for Calculate and Reset View.
    add(view, "MenuCalculate", "Calculate", [this] { Run([](Workspace& w) { MenuCalculate(w); }); },
        QKeySequence(Qt::Key_F2));
    add(view, "MenuResetView", "Reset View", [this] { Run([](Workspace& w) { MenuResetView(w); }); },
        QKeySequence(Qt::Key_F3));
    add(view, "MenuTopView", "Top View", [this] { Run([](Workspace& w) { MenuTopView(w); }); });
    add(view, "MenuFrontView", "Front View", [this] { Run([](Workspace& w) { MenuFrontView(w); }); });
    view->addSeparator();
    add(view, "MenuClearData", "Clear Data", [this] { Run([](Workspace& w) { MenuClearData(w); }); });

    auto* help = menuBar()->addMenu("&Help");
    // Help, Index is a core command that opens the guide InstallHelpDocument puts into the data
    // folder.
    add(help, "MenuHelpIndex", "Index", [this] { Run([](Workspace& w) { MenuHelpIndex(w); }); });
    add(help, "MenuAbout", "About", [this] { ShowAbout(); });
}

} // namespace frustik

// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks of the input tabs' rows.
#include "InputRows.h"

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

// Makes the widgets the input tabs are built from: labels whose object names tie them to form
// controls, input rows of caption, field and unit, and a framed result band of values beside a
// scrolling table. The object names set here are what the form binding matches, and the unitLabel
// property marks unit labels that have no fixed text of their own.
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* AddInputRow(QFormLayout* form, QWidget* parent, const char* name, QWidget* caption,
                       const char* unit, const char* hint)
{
    // The field's object name is the control name, which is how the binding finds it.
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMinimumWidth(90);
    edit->setToolTip(hint);
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    auto* u = new QLabel(parent);
    u->setMinimumWidth(28);
    // A unit with fixed text, such as "deg", is shown as it is; a null unit leaves the label empty
    // and flags it with unitLabel, so it can take the length unit later.
    if (unit)
        u->setText(unit);
    else
        u->setProperty("unitLabel", true);
    row->addWidget(u);
    form->addRow(caption, row);
    return edit;
}

QLineEdit* AddInputRow(QFormLayout* form, QWidget* parent, const char* name, const char* caption,
                       const char* unit, const char* hint)
{
    // The caption text becomes a plain label owned by parent, and then the widget overload builds
    // the row.
    return AddInputRow(form, parent, name, new QLabel(caption, parent), unit, hint);
}

QWidget* BuildOrdinateBand(QWidget* parent, const char* name, std::initializer_list<ResultRow> rows,
                           const QString& tableCaption)
{
    auto* band = new QFrame(parent);
    band->setObjectName(name);
    band->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(band);
    auto* grid = new QGridLayout;
    int row = 0;
    // Each ResultRow becomes one grid line: the caption in column 0, the named value label in
    // column 1 and the unit in column 2, with row counting up from 0.
    for (const ResultRow& r : rows) {
        grid->addWidget(new QLabel(r.caption, band), row, 0);
        auto* value = NamedLabel(band, r.value);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setMinimumWidth(60);
        grid->addWidget(value, row, 1);
        auto* unit = new QLabel(r.unit ? QString(r.unit) : QString(), band);
        if (!r.unit)
            unit->setProperty("unitLabel", true);
        grid->addWidget(unit, row, 2);
        ++row;
    }
    h->addLayout(grid);

    auto* tableBox = new QVBoxLayout;
    tableBox->addWidget(new QLabel(tableCaption, band));
    auto* table = NamedLabel(band, "OrdinateTable");
    table->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    table->setTextInteractionFlags(Qt::TextSelectableByMouse);
    table->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The table sits in a scroll area 110 pixels high, so a long table scrolls instead of making
    // the band taller.
    auto* scroll = new QScrollArea(band);
    scroll->setWidgetResizable(true);
    scroll->setWidget(table);
    scroll->setFixedHeight(110);
    tableBox->addWidget(scroll);
    // Stretch 1 gives the table's column all of the band's spare width, while the value grid keeps
    // its natural width.
    h->addLayout(tableBox, 1);
    return band;
}

} // namespace frustik

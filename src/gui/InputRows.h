// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks of the input tabs: a named label, a field with its caption and unit, and the
// pipe parts' result band.
#pragma once

#include <QString>

#include <initializer_list>

class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace frustik {

// A label whose object name binds it to the form control of that name.
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = {});
// One input row as on every tab: caption, field, unit label. A null unit gives the label that
// follows the unit setting (lengths).
QLineEdit* AddInputRow(QFormLayout* form, QWidget* parent, const char* name, QWidget* caption,
                       const char* unit, const char* hint);
QLineEdit* AddInputRow(QFormLayout* form, QWidget* parent, const char* name, const char* caption,
                       const char* unit, const char* hint);

// One value of a result band: its caption, the form label it shows, and its unit (null: the
// label that follows the unit setting).
struct ResultRow {
    const char* caption;
    const char* value;
    const char* unit;
};
// A pipe part's result band: its values in a column, then the OrdinateTable label under the
// given caption in a scrolling box.
QWidget* BuildOrdinateBand(QWidget* parent, const char* name, std::initializer_list<ResultRow> rows,
                           const QString& tableCaption);

} // namespace frustik

// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks of the input tabs' rows: a named label, and a field with its caption and unit.
#pragma once

#include <QString>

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

} // namespace frustik

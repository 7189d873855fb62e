// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks of the input tabs' rows.
#include "InputRows.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace frustik {

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* AddInputRow(QFormLayout* form, QWidget* parent, const char* name, QWidget* caption,
                       const char* unit, const char* hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMinimumWidth(90);
    edit->setToolTip(hint);
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    auto* u = new QLabel(parent);
    u->setMinimumWidth(28);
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
    return AddInputRow(form, parent, name, new QLabel(caption, parent), unit, hint);
}

} // namespace frustik

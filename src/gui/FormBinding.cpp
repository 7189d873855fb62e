// SPDX-License-Identifier: GPL-3.0-or-later
// Binds widgets to the form's controls by object name.
#include "FormBinding.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include "app/Workspace.h"

namespace frustik {

namespace {

// Each root is checked itself before its descendants, and roots are searched in order, so the
// first match wins; nullptr when no widget has the name. The view's size is passed explicitly
// because it need not end in a null.
QWidget* FindIn(const std::vector<QWidget*>& roots, std::string_view name)
{
    const QString n = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
    for (QWidget* r : roots) {
        if (r->objectName() == n)
            return r;
        if (auto* w = r->findChild<QWidget*>(n))
            return w;
    }
    return nullptr;
}

QColor ToQColor(TAlphaColor c)
{
    return QColor::fromRgba(c);
}

} // namespace

void FormBinding::Show()
{
    // Model values are pushed into the widgets. Controls without a widget of their name are
    // skipped.
    for (auto& c : FWs.Form.Controls()) {
        QWidget* w = FindIn(FRoots, c.name);
        if (!w)
            continue;
        // Blocking the widget's signals keeps these assignments from firing the handlers connected
        // in Wire and feeding the shown values back as changes.
        const QSignalBlocker block(w);
        if (auto** e = std::get_if<Edit*>(&c.control)) {
            if (auto* le = qobject_cast<QLineEdit*>(w)) {
                const QString t = QString::fromStdString((*e)->text);
                // setText is skipped when the text is unchanged, as it would reset the cursor and
                // selection of an entry being typed.
                if (le->text() != t)
                    le->setText(t);
                QPalette p = le->palette();
                p.setColor(QPalette::Text, ToQColor((*e)->color));
                le->setPalette(p);
                le->setReadOnly((*e)->readOnly);
                // A refused entry stays as typed, selected and focused for correction.
                if ((*e)->selectAll) {
                    (*e)->selectAll = false;
                    // The selectAll request was cleared above, so only the next Show after a
                    // refusal focuses and selects the entry.
                    le->setFocus();
                    le->selectAll();
                }
            }
            w->setHidden(!(*e)->visible);
        } else if (auto** s = std::get_if<SpinBox*>(&c.control)) {
            if (auto* sb = qobject_cast<QSpinBox*>(w)) {
                // The range is set before the value, so a value outside the old range is not
                // clamped to it.
                sb->setRange(static_cast<int>((*s)->min), static_cast<int>((*s)->max));
                sb->setValue(static_cast<int>((*s)->value));
            }
            w->setHidden(!(*s)->visible);
        } else if (auto** cb = std::get_if<CheckBox*>(&c.control)) {
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setChecked((*cb)->checked);
            w->setHidden(!(*cb)->visible);
        } else if (auto** l = std::get_if<Label*>(&c.control)) {
            // A result label may appear in the band of each part that shows it (HeelLength
            // of the elbow and the branch pipe): every widget of its name shows the text.
            const QString n = QString::fromUtf8(c.name.data(), static_cast<int>(c.name.size()));
            for (QWidget* r : FRoots) {
                QList<QLabel*> all = r->findChildren<QLabel*>(n);
                // findChildren searches only below a root, so a root label with the name is added
                // by hand.
                if (auto* self = qobject_cast<QLabel*>(r); self && r->objectName() == n)
                    all.append(self);
                for (QLabel* ql : all) {
                    const QSignalBlocker blockOther(ql);
                    ql->setText(QString::fromStdString((*l)->text));
                    ql->setHidden(!(*l)->visible);
                }
            }
            if (auto* ql = qobject_cast<QLabel*>(w); ql && *l == &FWs.Form.StatusLabel)
                ql->setStyleSheet((*l)->information ? "" : "color: red;");
            w->setHidden(!(*l)->visible);
        } else if (auto** b = std::get_if<Band*>(&c.control)) {
            w->setHidden(!(*b)->visible);
        } else if (auto** co = std::get_if<ComboBox*>(&c.control)) {
            if (auto* qc = qobject_cast<QComboBox*>(w)) {
                // The item list is rebuilt only when the number of items differs; the index is
                // then set on the current list.
                if (qc->count() != static_cast<int>((*co)->items.size())) {
                    qc->clear();
                    for (const auto& item : (*co)->items)
                        qc->addItem(QString::fromStdString(item));
                }
                qc->setCurrentIndex((*co)->index);
            }
        } else if (auto** t = std::get_if<TabControl*>(&c.control)) {
            if (auto* tw = qobject_cast<QTabWidget*>(w))
                tw->setCurrentIndex((*t)->index);
        }
    }
    // Every length input shows the unit label of the current unit system, and every result
    // value its unit after the number.
    const QString unit = QString::fromStdString(FWs.Form.UnitLabel.text);
    // A second pass over every label of every root, also those not bound to any control.
    for (QWidget* r : FRoots)
        for (auto* l : r->findChildren<QLabel*>()) {
            if (l->property("unitLabel").toBool())
                l->setText(unit);
            const QString valueUnit = l->property("valueUnit").toString();
            if (valueUnit.isEmpty())
                continue;
            const QString text = l->text().trimmed();
            // Empty and "---" texts stay bare. Otherwise "12.5" with unit "mm" becomes "12.5 mm",
            // and a "deg" property gives "12.5 deg" whatever the unit.
            if (!text.isEmpty() && text != "---")
                l->setText(text + ' ' + (valueUnit == "deg" ? QString("deg") : unit));
        }
}

// Each handler writes the widget's new value into the bound control object and then calls
// onChanged with the control's name. Each connection uses the widget as its context, so it ends
// when the widget is destroyed.
void FormBinding::Wire(std::function<void(Edit&)> onEditFinished,
                       std::function<void(const std::string&)> onChanged)
{
    for (auto& c : FWs.Form.Controls()) {
        QWidget* w = FindIn(FRoots, c.name);
        if (!w)
            continue;
        const std::string name(c.name);
        if (auto** e = std::get_if<Edit*>(&c.control)) {
            if (auto* le = qobject_cast<QLineEdit*>(w)) {
                Edit* edit = *e;
                QObject::connect(le, &QLineEdit::textEdited, le,
                                 [edit](const QString& t) { edit->SetTyped(t.toStdString()); });
                QObject::connect(le, &QLineEdit::editingFinished, le,
                                 [edit, onEditFinished, le] {
                                     // The end of an edit in a read-only field is not passed on to
                                     // onEditFinished.
                                     if (!le->isReadOnly())
                                         onEditFinished(*edit);
                                 });
            }
        } else if (auto** s = std::get_if<SpinBox*>(&c.control)) {
            if (auto* sb = qobject_cast<QSpinBox*>(w)) {
                SpinBox* spin = *s;
                QObject::connect(sb, &QSpinBox::valueChanged, sb, [spin, name, onChanged](int v) {
                    spin->value = v;
                    onChanged(name);
                });
            }
        } else if (auto** cb = std::get_if<CheckBox*>(&c.control)) {
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                CheckBox* box = *cb;
                QObject::connect(b, &QAbstractButton::toggled, b, [box, name, onChanged](bool on) {
                    box->checked = on;
                    onChanged(name);
                });
            }
        } else if (auto** co = std::get_if<ComboBox*>(&c.control)) {
            if (auto* qc = qobject_cast<QComboBox*>(w)) {
                ComboBox* combo = *co;
                QObject::connect(qc, &QComboBox::currentIndexChanged, qc,
                                 [combo, name, onChanged](int i) {
                                     combo->index = i;
                                     onChanged(name);
                                 });
            }
        } else if (auto** t = std::get_if<TabControl*>(&c.control)) {
            if (auto* tw = qobject_cast<QTabWidget*>(w)) {
                TabControl* tab = *t;
                QObject::connect(tw, &QTabWidget::currentChanged, tw,
                                 [tab, name, onChanged](int i) {
                                     tab->index = i;
                                     onChanged(name);
                                 });
            }
        }
    }
}

} // namespace frustik

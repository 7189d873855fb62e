// SPDX-License-Identifier: GPL-3.0-or-later
// Binds widgets to the form's controls by object name: shows the form in them and writes
// what the user types back into the form.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace frustik {

class Workspace;
struct Edit;

class FormBinding {
public:
    explicit FormBinding(Workspace& ws) : FWs(ws) {}

    // Widgets below these roots whose object name is a control name take part.
    void AddRoot(QWidget* root) { FRoots.push_back(root); }

    // Shows every control's state in its widget, with the widgets' signals blocked.
    void Show();

    // Connects the widgets' user signals: typing stores the text; finishing an edit calls
    // onEditFinished; spin boxes, check boxes, combo boxes and tabs store their value and
    // call onChanged with the control's name.
    void Wire(std::function<void(Edit&)> onEditFinished,
              std::function<void(const std::string&)> onChanged);

private:
    Workspace& FWs;
    std::vector<QWidget*> FRoots;
};

} // namespace frustik

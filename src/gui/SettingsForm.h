// SPDX-License-Identifier: GPL-3.0-or-later
// TSettingsForm: the modal "Settings" dialog; its controls are bound to the form state.
#pragma once

#include <QDialog>

namespace frustik {

class TMainForm;

class TSettingsForm : public QDialog {
    Q_OBJECT
public:
    explicit TSettingsForm(TMainForm* mainForm);
};

} // namespace frustik

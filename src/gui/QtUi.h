// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's answers to the core: Qt message boxes, file dialogs and the default viewer.
#pragma once

#include <QString>

#include "util/Ui.h"

class QWidget;

namespace frustik {

// Turns a "Description (*.ext)|*.ext|All Files (*.*)|*.*" filter into Qt's
// "Description (*.ext);;All Files (*.*)" form.
QString ToQtFilter(const std::string& filter);

class QtUi : public Ui {
public:
    void SetParent(QWidget* parent) { FParent = parent; }

    Answer ShowMessageBox(const std::string& title, const std::string& body,
                          MessageKind kind) override;
    std::string AskOpenFileName(const std::string& title, const std::string& description,
                                const std::string& extensions,
                                const std::string& initialFolder) override;
    std::string AskSaveFileName(const std::string& title, const std::string& description,
                                const std::string& extensions, bool overwritePrompt,
                                const std::string& defaultPath) override;
    std::string AskSaveCadFileName(const std::string& title, const std::string& description,
                                   const std::string& extensions, const std::string& defaultPath,
                                   int& dxfStyle) override;
    void OpenWithSystem(const std::string& path) override;

private:
    QWidget* FParent = nullptr;
};

} // namespace frustik

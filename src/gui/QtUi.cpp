// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's answers to the core: Qt message boxes, file dialogs and the default viewer.
#include "QtUi.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include "MessageDialog.h"
#include "app/FileDialogs.h"

namespace frustik {

// Splits on '|' and keeps only the even-numbered parts, so "Cone (*.cone)|*.cone|All Files
// (*.*)|*.*" becomes "Cone (*.cone);;All Files (*.*)"; a last text without a pattern is dropped,
// and an empty filter gives an empty string.
QString ToQtFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    // The parts come in pairs: the text shown, then the pattern; Qt shows only the text,
    // which already carries the pattern in parentheses.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i];
    return out.join(";;");
}

Answer QtUi::ShowMessageBox(const std::string& title, const std::string& body, MessageKind kind)
{
    // FParent is null until SetParent is called, so the box then has no owner window.
    return frustik::ShowMessageBox(FParent, QString::fromStdString(title),
                                   QString::fromStdString(body), kind);
}

std::string QtUi::AskOpenFileName(const std::string& title, const std::string& description,
                                  const std::string& extensions, const std::string& initialFolder)
{
    // Only the filter text of the result is used here; the default extension matters only when
    // saving.
    const FileFilter f = OpenDialogFilter(description, extensions);
    const QString name = QFileDialog::getOpenFileName(
        FParent, QString::fromStdString(title), QString::fromStdString(initialFolder),
        ToQtFilter(f.Filter));
    // A cancelled dialog yields an empty QString, which becomes the empty std::string callers take
    // as no choice.
    return name.toStdString();
}

std::string QtUi::AskSaveFileName(const std::string& title, const std::string& description,
                                  const std::string& extensions, bool overwritePrompt,
                                  const std::string& defaultPath)
{
    const FileFilter f = SaveDialogFilter(description, extensions);
    QFileDialog dialog(FParent, QString::fromStdString(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(ToQtFilter(f.Filter));
    // The question is asked here, after the default extension is added: the dialog's own
    // would miss "part" becoming an existing "part.cone".
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // An empty folder part leaves the dialog in its own starting directory while still proposing
    // the name.
    if (!defaultPath.empty()) {
        const auto [folder, name] = SplitDefaultPath(defaultPath);
        if (!folder.empty())
            dialog.setDirectory(QString::fromStdString(folder));
        dialog.selectFile(QString::fromStdString(name));
    }
    // Each pass returns the chosen name or nothing on cancel; if the user declines to replace an
    // existing file, the dialog opens again with that name selected.
    while (true) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // The extension is added before the existence check, so "part" is tested as "part.cone".
        const std::string name =
            WithDefaultExtension(dialog.selectedFiles().first().toStdString(), f.DefaultExtension);
        if (!overwritePrompt || !QFileInfo::exists(QString::fromStdString(name)))
            return name;
        const QString shown = QFileInfo(QString::fromStdString(name)).fileName();
        if (frustik::ShowMessageBox(FParent, "Replace File?",
                                    shown + " already exists.\nDo you want to replace it?",
                                    MessageKind::QuestionYesNo) == Answer::Yes)
            return name;
        dialog.selectFile(shown); // back to the dialog to choose another name
    }
}

// The first filter is the native format; the other two both write .dxf, and dxfStyle is 1 for the
// cutting flavour and 0 otherwise, read on entry to preselect and written back only when the user
// accepts.
std::string QtUi::AskSaveCadFileName(const std::string& title, const std::string& description,
                                     const std::string& extensions, const std::string& defaultPath,
                                     int& dxfStyle)
{
    static const QString kClassic = QStringLiteral("DXF (*.dxf)");
    static const QString kCutting = QStringLiteral("DXF for cutting (*.dxf)");
    const FileFilter f = SaveDialogFilter(description, extensions);
    QFileDialog dialog(FParent, QString::fromStdString(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({ToQtFilter(f.Filter), kClassic, kCutting});
    if (dxfStyle == 1)
        dialog.selectNameFilter(kCutting);
    if (!defaultPath.empty()) {
        const auto [folder, name] = SplitDefaultPath(defaultPath);
        if (!folder.empty())
            dialog.setDirectory(QString::fromStdString(folder));
        dialog.selectFile(QString::fromStdString(name));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Both the classic DXF filter and the native filter leave dxfStyle at 0.
    dxfStyle = dialog.selectedNameFilter() == kCutting ? 1 : 0;
    // Only the native filter keeps its own default extension; either DXF filter forces "dxf", so
    // "part" saved as DXF for cutting becomes "part.dxf".
    const std::string ext = dialog.selectedNameFilter() == ToQtFilter(f.Filter) ? f.DefaultExtension : "dxf";
    return WithDefaultExtension(dialog.selectedFiles().first().toStdString(), ext);
}

void QtUi::OpenWithSystem(const std::string& path)
{
    // The result of openUrl is ignored, so a file with no associated program fails silently.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace frustik

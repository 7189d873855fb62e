// SPDX-License-Identifier: GPL-3.0-or-later
// "Print Data Sheet": the system print dialog, then the data sheet on the chosen printer.
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include "DataSheetPdf.h"
#include "QPainterCanvas.h"
#include "MainForm.h"
#include "model/Status.h"
#include "util/Ui.h"
#include "app/Workspace.h"
#include "pdf/DataSheet.h"

namespace frustik {

void TMainForm::PrintDataSheetDialog()
{
    ClearStatus(FWs);
    ShowForm();
    QPrinter printer(QPrinter::HighResolution);
    // The dialog makes its "print to file" name from the job's name: a name holding the
    // definition's path became ".../home/Cone-/tmp/....pdf", a folder that does not exist.
    // The job gets a plain name, and a machine without printers is offered the data folder.
    const QString proposed = QString::fromStdString(DataSheetFilePath(FWs));
    printer.setDocName(QFileInfo(proposed).completeBaseName());
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(proposed);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle("Print Data Sheet");
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The pictures are drawn at half the screen's size on paper, so a high-density screen
    // shrinks them further, as its drawings are that much larger in pixels.
    const QScreen* screen = this->screen();
    const float scale = screen ? static_cast<float>(screen->devicePixelRatio()) : 1.0f;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // To a file: written whole, then put in place, like every other output.
        const std::string path = printer.outputFileName().toStdString();
        std::string error;
        bool ok = false;
        Run([&](Workspace& w) {
            ok = WriteDataSheetPdf(w, path, printer.pageLayout(), printer.resolution(), scale, &error);
        });
        if (!ok)
            Run([&](Workspace& w) { w.ui.ShowMessageBox("Data Sheet Not Saved", error, MessageKind::WarningOk); });
        return;
    }
    Run([&](Workspace& w) {
        QPainterCanvas canvas(&printer);
        PrintDataSheet(w, canvas, ShortDateToday(), scale);
    });
}

} // namespace frustik

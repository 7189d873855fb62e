// SPDX-License-Identifier: GPL-3.0-or-later
// "Print Data Sheet": the system print dialog, then the data sheet on the chosen printer.
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include "DataSheetCanvas.h"
#include "MainForm.h"
#include "model/Status.h"
#include "model/Workspace.h"
#include "pdf/DataSheet.h"

namespace frustik {

void TMainForm::PrintDataSheetDialog()
{
    ClearStatus(FWs);
    ShowForm();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(DataSheetTitle(FWs)));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle("Print Data Sheet");
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The pictures are drawn at half the screen's size on paper, so a high-density screen
    // shrinks them further, as its drawings are that much larger in pixels.
    const QScreen* screen = this->screen();
    const float scale = screen ? static_cast<float>(screen->devicePixelRatio()) : 1.0f;
    Run([&](Workspace& w) {
        PagedDeviceCanvas canvas(printer);
        PrintDataSheet(w, canvas, ShortDateToday(), scale);
    });
}

} // namespace frustik

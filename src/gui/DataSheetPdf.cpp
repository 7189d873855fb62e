// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet written to a PDF file through Qt's PDF writer.
#include "DataSheetPdf.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPdfWriter>

#include "QPainterCanvas.h"
#include "app/DefinitionFile.h"
#include "app/Workspace.h"
#include "util/ReplaceFile.h"
#include "model/Status.h"
#include "pdf/DataSheet.h"

namespace frustik {

std::string ShortDateToday()
{
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

bool WriteDataSheetPdf(Workspace& ws, const std::string& path, const QPageLayout& layout,
                       int resolution, float screenScale, std::string* error)
{
    // The whole document is made in memory and then replaces the file, as every other
    // output does: a failure half way leaves the old file as it was.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(resolution > 0 ? resolution : 600);
        writer.setCreator("Frustik");
        QPainterCanvas canvas(&writer);
        PrintDataSheet(ws, canvas, ShortDateToday(), screenScale);
        drawn = !canvas.Failed();
    }
    buffer.close();
    std::string problem;
    if (!drawn || buffer.data().isEmpty())
        problem = "the page could not be drawn";
    else
        problem = ReplaceFileContents(
            path, std::string_view(buffer.data().constData(), static_cast<size_t>(buffer.data().size())));
    if (!problem.empty()) {
        if (error)
            *error = "Cannot write " + path + ": " + problem + ". The file was not changed.";
        return false;
    }
    ReportSaved(ws, path);
    return true;
}

bool WriteDataSheetPdf(Workspace& ws, const std::string& path)
{
    // A4 at 600 dots per inch: fine enough for the pictures' thin strokes. A file has no
    // screen: its pictures are printed as on a screen of scale factor 1.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return WriteDataSheetPdf(ws, path, a4, 600, 1.0f, nullptr);
}

std::string DataSheetFilePath(const Workspace& ws)
{
    // Not the full-size pattern's "<part>.pdf": both are often saved side by side.
    return DefaultOutputPath(ws, "") + "-datasheet.pdf";
}

} // namespace frustik

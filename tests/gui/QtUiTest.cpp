// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's CAD save dialog: the DXF kinds it offers and the one it reports back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "QtUi.h"
#include "TestSupport.h"

namespace frustik {
namespace {

TEST(QtUi, CadSaveDialogOffersTheDxfForCuttingAndReportsTheChoice)
{
    const struct {
        int styleBefore;
        const char* pick; // filter chosen in the dialog, nullptr: keep the one proposed
        int styleAfter;
    } rows[] = {
        {0, "DXF for cutting (*.dxf)", 1},
        {1, nullptr, 1}, // the remembered choice is proposed again
        {1, "DXF (*.dxf)", 0},
    };
    for (const auto& r : rows) {
        test::TempDir dir;
        QtUi ui;
        QStringList filters;
        QString proposed;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            filters = dialog->nameFilters();
            proposed = dialog->selectedNameFilter();
            if (r.pick)
                dialog->selectNameFilter(r.pick);
            dialog->selectFile(QString::fromStdString((dir / "part").string()));
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        int style = r.styleBefore;
        const std::string path =
            ui.AskSaveCadFileName("Save 2D CAD", "CAD", "dxf,cdl,igs", (dir / "part").string(), style);
        EXPECT_TRUE(filters.contains("DXF for cutting (*.dxf)")) << filters.join(";").toStdString();
        EXPECT_TRUE(filters.contains("DXF (*.dxf)"));
        EXPECT_EQ(proposed == "DXF for cutting (*.dxf)", r.styleBefore == 1);
        EXPECT_EQ(style, r.styleAfter);
        EXPECT_EQ(path, (dir / "part.dxf").string());
    }
}

} // namespace
} // namespace frustik

// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide reaches the data folder on start-up, without replacing the user's copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <fstream>

#include "HelpDocument.h"
#include "TestSupport.h"

namespace frustik {
namespace {

TEST(HelpDocument, CopiedWhenMissingFromBesideTheProgramOrItsShareFolder)
{
    struct Row {
        const char* name;
        const char* source; // below the temporary root; "" for none
        bool userCopy;
        std::string expected; // the data folder's file afterwards; "" for none
    };
    const Row rows[] = {
        {"build folder", "bin/FrustikHelp.pdf", false, "guide"},
        {"installed", "share/frustik/FrustikHelp.pdf", false, "guide"},
        {"user's copy kept", "bin/FrustikHelp.pdf", true, "mine"},
        {"nowhere to copy from", "", false, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        test::TempDir dir;
        const QString root = QString::fromStdString(dir.Path().string());
        QDir().mkpath(root + "/bin");
        if (*r.source) {
            QDir().mkpath(QFileInfo(root + "/" + r.source).path());
            std::ofstream(dir / r.source) << "guide";
        }
        const QString data = root + "/data/Ostrel/Frustik/";
        if (r.userCopy) {
            QDir().mkpath(data);
            std::ofstream((dir / "data/Ostrel/Frustik/FrustikHelp.pdf")) << "mine";
        }
        EXPECT_EQ(InstallHelpDocument(data, root + "/bin"), !r.expected.empty());
        const auto target = dir / "data/Ostrel/Frustik/FrustikHelp.pdf";
        EXPECT_EQ(std::filesystem::exists(target) ? test::ReadFileBytes(target) : "", r.expected);
    }
}

} // namespace
} // namespace frustik

// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the user guide into the data folder.
#include "HelpDocument.h"

#include <QDir>
#include <QFile>

namespace frustik {

bool InstallHelpDocument(const QString& dataFolder, const QString& programFolder)
{
    const QString target = QDir(dataFolder).filePath("FrustikHelp.pdf");
    if (dataFolder.isEmpty() || QFile::exists(target))
        return QFile::exists(target);
    QDir().mkpath(dataFolder);
    const QString sources[] = {
        QDir(programFolder).filePath("FrustikHelp.pdf"),
        QDir(programFolder).filePath("../share/frustik/FrustikHelp.pdf"),
    };
    for (const QString& source : sources)
        if (QFile::exists(source) && QFile::copy(source, target)) {
            // A copy from a read-only installation stays read-only; the user's copy need not.
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
            return true;
        }
    return false;
}

} // namespace frustik

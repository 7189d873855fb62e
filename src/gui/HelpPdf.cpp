// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: turns the Markdown user guide into the PDF that Help, "Index" opens.
// Usage: frustik-helppdf GUIDE.md OUT.pdf
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: frustik-helppdf GUIDE.md OUT.pdf\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "frustik-helppdf: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument doc;
    doc.setMarkdown(QString::fromUtf8(in.readAll()));
    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setTitle("Frustik User Guide");
    writer.setCreator("Frustik");
    doc.print(&writer);
    return QFile(QString::fromLocal8Bit(argv[2])).size() > 0 ? 0 : 1;
}

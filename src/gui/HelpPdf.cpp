// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: turns the Markdown user guide into the PDF that Help, "Index" opens.
// Usage: frustik-helppdf GUIDE.md OUT.pdf
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>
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
    // Pictures are named relative to the guide (images/...).
    const QString folder = QFileInfo(in).absolutePath();
    const QString text = QString::fromUtf8(in.readAll());
    doc.setMarkdown(text);
    // The guide's pictures (![...](images/...)) are handed to the document, which reads no
    // files by itself; after the text, since setting the text drops them.
    static const QRegularExpression picture(R"(\]\((images/[^)\s]+)\))");
    for (auto m = picture.globalMatch(text); m.hasNext();) {
        const QString name = m.next().captured(1);
        QImage image(folder + "/" + name);
        // Window screenshots are shrunk to the width of the printed text.
        constexpr int kTextWidth = 640;
        if (image.width() > kTextWidth)
            image = image.scaledToWidth(kTextWidth, Qt::SmoothTransformation);
        if (!image.isNull())
            doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setTitle("Frustik User Guide");
    writer.setCreator("Frustik");
    doc.print(&writer);
    return QFile(QString::fromLocal8Bit(argv[2])).size() > 0 ? 0 : 1;
}

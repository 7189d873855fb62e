// SPDX-License-Identifier: GPL-3.0-or-later
// TAboutBox: product name, maker, version and comments, with a turning picture.
#include "AboutDialog.h"

#include <cmath>

#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include "app/VersionInfo.h"

namespace frustik {

namespace {

// Shown when the build carries no comments text.
constexpr const char* kCopyright = "Copyright (C) Ostrel Software";
constexpr const char* kWebAddress = "https://ostrel.example/frustik";

// A cone outline that the about box turns about its centre.
class TurningCone : public QWidget {
public:
    // Fixed at 120 by 120: the farthest outline point, a base corner such as (-40, 40), lies about
    // 56.6 from the centre, so the picture stays inside the 60-pixel half-width at any angle.
    explicit TurningCone(QWidget* parent) : QWidget(parent) { setFixedSize(120, 120); }
    void SetAngle(double a)
    {
        FAngle = a;
        // Requests a repaint, so each animation step redraws the picture at the new angle.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Moving the origin to the centre (60, 60) before rotating makes the cone turn about its
        // own middle and not its top-left corner.
        p.translate(width() / 2.0, height() / 2.0);
        p.rotate(FAngle);
        p.setPen(QPen(QColor(192, 192, 192), 2));
        // The two sides run from the ends of the base ellipse (half-width 40 at y = 40) to the
        // ends of the top ellipse (half-width 15 at y = -40).
        p.drawLine(QPointF(-40, 40), QPointF(-15, -40));
        p.drawLine(QPointF(40, 40), QPointF(15, -40));
        p.drawEllipse(QPointF(0, 40), 40, 10);
        p.drawEllipse(QPointF(0, -40), 15, 4);
    }

private:
    double FAngle = 0;
};

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName("AboutBox");
    setWindowTitle("About");
    setFixedSize(305, 273);
    setStyleSheet("background: black; color: white;");

    auto* cone = new TurningCone(this);
    FPicture = cone;
    // x = 305 - 130 = 175 leaves a 10-pixel right margin, since 175 + 120 = 295.
    cone->move(305 - 130, 10);
    auto* blur = new QGraphicsBlurEffect(cone);
    // Radius 0 keeps the picture sharp until FBlur starts moving it.
    blur->setBlurRadius(0);
    cone->setGraphicsEffect(blur);

    TEPInfoExe v;
    v.ExeName = "frustik";
    // Each field read below is used only after Execute, and an empty one falls back to fixed text.
    v.Execute();
    FTextBlock = new QWidget(this);
    auto* tv = new QVBoxLayout(FTextBlock);
    ProductLabel = new QLabel(QString::fromStdString(v.FileDescription.empty() ? "Frustik" : v.FileDescription), FTextBlock);
    ProductLabel->setObjectName("ProductLabel");
    ProductLabel->setStyleSheet("color: red; font-size: 20pt; font-weight: bold;");
    tv->addWidget(ProductLabel);
    tv->addWidget(new QLabel("By Ostrel Software", FTextBlock));
    tv->addWidget(new QLabel(QString::fromStdString(v.LegalCopyright.empty() ? std::string(kCopyright) : v.LegalCopyright), FTextBlock));
    VersionLabel = new QLabel("Ver.  " + QString::fromStdString(v.FileVersion), FTextBlock);
    VersionLabel->setObjectName("VersionLabel");
    tv->addWidget(VersionLabel);
    CommentsLabel = new QLabel(QString::fromStdString(v.Comments.empty() ? std::string(kWebAddress) : v.Comments), FTextBlock);
    CommentsLabel->setObjectName("CommentsLabel");
    CommentsLabel->setWordWrap(true);
    tv->addWidget(CommentsLabel);
    // y = 280 lies below the dialog's height of 273, so the text is hidden until FSlide brings it
    // up.
    FTextBlock->setGeometry(10, 280, 285, 170);

    auto* close = new QPushButton("Close", this);
    close->setObjectName("CloseButton");
    // At (215, 233) the button ends at x = 295 and y = 261, leaving margins of 10 and 12.
    close->setGeometry(305 - 90, 273 - 40, 80, 28);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // One turn every 12 seconds, without end.
    FTurn = new QVariantAnimation(this);
    FTurn->setStartValue(0.0);
    FTurn->setEndValue(360.0);
    FTurn->setDuration(12000);
    FTurn->setLoopCount(-1);
    connect(FTurn, &QVariantAnimation::valueChanged, this,
            [cone](const QVariant& a) { cone->SetAngle(a.toDouble()); });
    // The blur swings 0 → 3 → 0 every 4 seconds, sinusoidally.
    FBlur = new QVariantAnimation(this);
    FBlur->setStartValue(0.0);
    FBlur->setEndValue(1.0);
    FBlur->setDuration(4000);
    FBlur->setLoopCount(-1);
    connect(FBlur, &QVariantAnimation::valueChanged, this, [blur](const QVariant& t) {
        // At t = 0 the radius is 0, at t = 0.5 it is 1.5 + 1.5 = 3, and at t = 1 it is 0 again.
        blur->setBlurRadius(1.5 - 1.5 * std::cos(2 * M_PI * t.toDouble()));
    });
    // The text block slides up from y = 280 to y = 50 within 2 seconds when the box opens.
    FSlide = new QVariantAnimation(this);
    // No loop count is set, so this slide runs once and stops at y = 50.
    FSlide->setStartValue(280);
    FSlide->setEndValue(50);
    FSlide->setDuration(2000);
    connect(FSlide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& y) { FTextBlock->move(10, y.toInt()); });
}

bool TAboutBox::AnimationsRunning() const
{
    // Only the two endless animations are checked; FSlide stops by itself after 2 seconds, so it
    // cannot stand for the box being shown.
    return FTurn->state() == QAbstractAnimation::Running &&
           FBlur->state() == QAbstractAnimation::Running;
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Putting the block back at y = 280 makes every reopening replay the slide from below.
    FTextBlock->move(10, 280);
    FTurn->start();
    FBlur->start();
    FSlide->start();
}

void TAboutBox::hideEvent(QHideEvent* event)
{
    // Stopping all three on hide keeps the endless animations from running while the box is not
    // shown.
    FTurn->stop();
    FBlur->stop();
    FSlide->stop();
    QDialog::hideEvent(event);
}

} // namespace frustik

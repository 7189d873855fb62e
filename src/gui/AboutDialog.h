// SPDX-License-Identifier: GPL-3.0-or-later
// TAboutBox: product name, maker, version and comments, with a turning picture.
#pragma once

#include <QDialog>

class QLabel;
class QParallelAnimationGroup;
class QVariantAnimation;
class QWidget;

namespace frustik {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProductLabel;
    QLabel* VersionLabel;
    QLabel* CommentsLabel;
    // The animations run while the box is shown.
    bool AnimationsRunning() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* FPicture = nullptr;
    QWidget* FTextBlock = nullptr;
    QVariantAnimation* FTurn = nullptr;
    QVariantAnimation* FBlur = nullptr;
    QVariantAnimation* FSlide = nullptr;
};

} // namespace frustik

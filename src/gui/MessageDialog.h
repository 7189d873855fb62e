// SPDX-License-Identifier: GPL-3.0-or-later
// TMy: the program's own modal message box with a title line, a body, a picture and buttons.
#pragma once

#include <QDialog>

#include "util/Ui.h"

class QLabel;
class QPushButton;

namespace frustik {

class TMy : public QDialog {
    Q_OBJECT
public:
    explicit TMy(QWidget* parent = nullptr);
    // Sets up the box for a message type (buttons, picture, focus), shows it modally and
    // returns the button pressed.
    Answer Mess(const QString& title, const QString& body, MessageKind type);

    QLabel* TitleLabel;
    QLabel* BodyLabel;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QLabel* ImageWarning;
    QLabel* ImageQuestion;
    QLabel* ImageStop;

    // Prepares buttons, picture and focus for a type without showing the box (tests use it).
    void Prepare(const QString& title, const QString& body, MessageKind type);
    MessageKind MessageType() const { return FType; }

private:
    MessageKind FType = MessageKind::WarningOk;
};

// Shows a message box with the window caption given, or the application's name.
Answer ShowMessageBox(QWidget* parent, const QString& title, const QString& body, MessageKind type,
                   const QString& caption = {});

} // namespace frustik

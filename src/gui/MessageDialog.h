// SPDX-License-Identifier: GPL-3.0-or-later
// TMy: the program's own modal message box with a title line, a body, a picture and buttons.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace frustik {

class TMy : public QDialog {
    Q_OBJECT
public:
    explicit TMy(QWidget* parent = nullptr);
    // Sets up the box for a message type (buttons, picture, focus), shows it modally and
    // returns the modal result of the button pressed (1 OK, 2 Cancel, 6 Yes, 7 No).
    int Mess(const QString& title, const QString& body, int type);

    QLabel* TitleLabel;
    QLabel* BodyLabel;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QLabel* ImageWarning;
    QLabel* ImageQuestion;
    QLabel* ImageStop;

    // Prepares buttons, picture and focus for a type without showing the box (tests use it).
    void Prepare(const QString& title, const QString& body, int type);
    int MessageType() const { return FType; }

private:
    int FType = 0;
};

// Shows a message box with the window caption given, or the application's name.
int ShowMessageBox(QWidget* parent, const QString& title, const QString& body, int type,
                   const QString& caption = {});

} // namespace frustik

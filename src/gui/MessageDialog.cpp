// SPDX-License-Identifier: GPL-3.0-or-later
// TMy: the program's own modal message box.
#include "MessageDialog.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "util/Ui.h"

namespace frustik {

// The box is built once with all three buttons and all three pictures, and Prepare later shows
// only the ones a message type needs, so no texts are set here.
TMy::TMy(QWidget* parent) : QDialog(parent)
{
    setObjectName("TMy");
    // CustomizeWindowHint drops the default window hints, and WindowTitleHint then keeps the title
    // bar, so only the hints listed here apply to the frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* style = QApplication::style();
    // Each picture is a 48 by 48 standard icon in a fixed 52 by 52 label, so the picture column
    // keeps the same width whichever one is visible.
    auto picture = [&](const char* name, QStyle::StandardPixmap pm) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setPixmap(style->standardIcon(pm).pixmap(48, 48));
        l->setFixedSize(52, 52);
        return l;
    };
    ImageWarning = picture("ImageWarning", QStyle::SP_MessageBoxWarning);
    ImageQuestion = picture("ImageQuestion", QStyle::SP_MessageBoxQuestion);
    ImageStop = picture("ImageStop", QStyle::SP_MessageBoxCritical);

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName("TitleLabel");
    QFont f = TitleLabel->font();
    f.setPointSize(16);
    TitleLabel->setFont(f);
    TitleLabel->setFixedHeight(37);
    BodyLabel = new QLabel(this);
    BodyLabel->setObjectName("BodyLabel");
    BodyLabel->setWordWrap(true);
    BodyLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto button = [&](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        return b;
    };
    Button1 = button("Button1");
    Button2 = button("Button2");
    Button3 = button("Button3");

    // The three pictures share one column with a stretch under them, which keeps the visible one
    // at the top beside the title.
    auto* pictures = new QVBoxLayout;
    pictures->addWidget(ImageWarning);
    pictures->addWidget(ImageQuestion);
    pictures->addWidget(ImageStop);
    pictures->addStretch();
    auto* texts = new QVBoxLayout;
    texts->addWidget(TitleLabel);
    // The body takes the extra height, because the title's height is fixed at 37.
    texts->addWidget(BodyLabel, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(pictures);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right edge, which makes Button3 the rightmost
    // slot.
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(buttons);
    // The box takes the size its texts need (at least the size it always had): a long
    // title is never cut off.
    all->setSizeConstraint(QLayout::SetFixedSize);
}

void TMy::Prepare(const QString& title, const QString& body, MessageKind type)
{
    FType = type;
    TitleLabel->setText(title);
    BodyLabel->setText(body);
    // Bodies wrap at a readable width; the title sets the width when it is wider.
    const int titleWidth = TitleLabel->sizeHint().width();
    // Example: an 800 px body under a 200 px title gives clamp(800, 300, 560) = 560, so the body
    // wraps at 560, and a 100 px body under a 150 px title gets 300. A 620 px title still leaves
    // the body at 560, but the title's own minimum of 620 then widens the box.
    const int bodyWidth = BodyLabel->fontMetrics().horizontalAdvance(body);
    BodyLabel->setMinimumWidth(std::clamp(std::max(bodyWidth, titleWidth), 300, 560));
    TitleLabel->setMinimumWidth(titleWidth);
    // Everything is hidden first because one box can be prepared several times, and the previous
    // type's buttons and picture would otherwise stay visible.
    for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2),
                       static_cast<QWidget*>(Button3), static_cast<QWidget*>(ImageWarning),
                       static_cast<QWidget*>(ImageQuestion), static_cast<QWidget*>(ImageStop)})
        w->hide();
    for (QPushButton* b : {Button1, Button2, Button3}) {
        // Without this, each call would add one more click handler to the same button, and one
        // click would call done with results from earlier preparations too.
        b->disconnect();
        b->setDefault(false);
    }
    // Each shown button closes the box through done with its Answer as the result code, which exec
    // then hands back to Mess.
    auto setup = [this](QPushButton* b, const char* text, Answer result) {
        b->setText(text);
        b->show();
        connect(b, &QPushButton::clicked, this,
                [this, result] { done(static_cast<int>(result)); });
    };
    // Buttons fill the slots from the right, as the box always had them.
    QPushButton* focus = nullptr;
    switch (type) {
    case MessageKind::QuestionYesNo:
    case MessageKind::StopYesNo:
        setup(Button2, "Yes", Answer::Yes);
        setup(Button3, "No", Answer::No);
        (type == MessageKind::StopYesNo ? ImageStop : ImageQuestion)->show();
        focus = Button2;
        break;
    case MessageKind::QuestionYesNoCancel:
        setup(Button1, "Yes", Answer::Yes);
        setup(Button2, "No", Answer::No);
        setup(Button3, "Cancel", Answer::Cancel);
        ImageQuestion->show();
        focus = Button1;
        break;
    case MessageKind::StopOkCancel:
        setup(Button2, "OK", Answer::Ok);
        setup(Button3, "Cancel", Answer::Cancel);
        ImageStop->show();
        focus = Button2;
        break;
    // Any type not named above, WarningOk among them, gets a single OK in the rightmost slot with
    // the warning picture.
    default:
        setup(Button3, "OK", Answer::Ok);
        ImageWarning->show();
        focus = Button3;
        break;
    }
    // As the default button it is the one Enter presses.
    focus->setDefault(true);
    focus->setFocus();
}

Answer TMy::Mess(const QString& title, const QString& body, MessageKind type)
{
    // Prepare has to run before exec, because exec blocks until a button or a close ends the modal
    // loop.
    Prepare(title, body, type);
    // A box closed by its window frame or Escape gives QDialog's 0, which is Answer::None.
    return static_cast<Answer>(exec());
}

Answer ShowMessageBox(QWidget* parent, const QString& title, const QString& body, MessageKind type,
                   const QString& caption)
{
    // The box lives on the stack for this one call, and exec returns before it is destroyed.
    TMy box(parent);
    box.setWindowTitle(caption.isEmpty() ? QApplication::applicationName() : caption);
    return box.Mess(title, body, type);
}

} // namespace frustik

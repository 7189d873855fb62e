// The message box: buttons, pictures and results of each type.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "MessageDialog.h"
#include "util/Ui.h"

namespace frustik {
namespace {

// Buttons fill from the right: a one-button box uses only Button3, and a two-button box uses
// Button2 and Button3. A null text means the button is hidden.
TEST(MessageDialog, EachTypeShowsItsButtonsAndPicture)
{
    const struct {
        MessageKind type;
        const char* b1;
        const char* b2;
        const char* b3;
        const char* picture;
    } rows[] = {
        {MessageKind::WarningOk, nullptr, nullptr, "OK", "ImageWarning"},
        {MessageKind::QuestionYesNo, nullptr, "Yes", "No", "ImageQuestion"},
        {MessageKind::QuestionYesNoCancel, "Yes", "No", "Cancel", "ImageQuestion"},
        {MessageKind::StopYesNo, nullptr, "Yes", "No", "ImageStop"},
        {MessageKind::StopOkCancel, nullptr, "OK", "Cancel", "ImageStop"},
    };
    for (const auto& r : rows) {
        // A new box per row keeps buttons and pictures from an earlier row out of the checks.
        TMy box;
        box.Prepare("Title", "Body", r.type);
        const QPushButton* buttons[] = {box.Button1, box.Button2, box.Button3};
        const char* texts[] = {r.b1, r.b2, r.b3};
        for (int i = 0; i < 3; ++i) {
            // The box is never shown, so isHidden is checked rather than isVisible.
            EXPECT_EQ(!buttons[i]->isHidden(), texts[i] != nullptr) << static_cast<int>(r.type) << " button " << i;
            if (texts[i]) {
                EXPECT_EQ(buttons[i]->text().toStdString(), texts[i]);
            }
        }
        // Exactly one picture is shown: the label whose object name matches the row.
        for (const QLabel* pic : {box.ImageWarning, box.ImageQuestion, box.ImageStop})
            EXPECT_EQ(!pic->isHidden(), pic->objectName() == r.picture) << static_cast<int>(r.type);
        EXPECT_EQ(box.TitleLabel->text(), "Title");
        EXPECT_EQ(box.BodyLabel->text(), "Body");
    }
}

TEST(MessageDialog, ButtonsReturnTheirModalResults)
{
    const struct {
        MessageKind type;
        int button; // 1..3
        Answer result;
    } rows[] = {
        {MessageKind::WarningOk, 3, Answer::Ok},
        {MessageKind::QuestionYesNo, 2, Answer::Yes},
        {MessageKind::QuestionYesNo, 3, Answer::No},
        {MessageKind::QuestionYesNoCancel, 3, Answer::Cancel},
        {MessageKind::StopOkCancel, 3, Answer::Cancel},
    };
    for (const auto& r : rows) {
        TMy box;
        // Mess runs the box modally and only returns after the click, so the box and row captured
        // by reference are still alive when the timer fires.
        QTimer::singleShot(0, &box, [&box, &r] {
            QPushButton* b = r.button == 1 ? box.Button1 : r.button == 2 ? box.Button2 : box.Button3;
            b->click();
        });
        EXPECT_EQ(box.Mess("t", "b", r.type), r.result) << static_cast<int>(r.type);
    }
}

} // namespace
} // namespace frustik

// The message box: buttons, pictures and results of each type.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "MessageDialog.h"
#include "util/Ui.h"

namespace frustik {
namespace {

TEST(MessageDialog, EachTypeShowsItsButtonsAndPicture)
{
    const struct {
        int type;
        const char* b1;
        const char* b2;
        const char* b3;
        const char* picture;
    } rows[] = {
        {mtWarningOk, nullptr, nullptr, "OK", "ImageWarning"},
        {mtQuestionYesNo, nullptr, "Yes", "No", "ImageQuestion"},
        {mtQuestionYesNoCancel, "Yes", "No", "Cancel", "ImageQuestion"},
        {mtStopYesNo, nullptr, "Yes", "No", "ImageStop"},
        {mtStopOkCancel, nullptr, "OK", "Cancel", "ImageStop"},
    };
    for (const auto& r : rows) {
        TMy box;
        box.Prepare("Title", "Body", r.type);
        const QPushButton* buttons[] = {box.Button1, box.Button2, box.Button3};
        const char* texts[] = {r.b1, r.b2, r.b3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(!buttons[i]->isHidden(), texts[i] != nullptr) << r.type << " button " << i;
            if (texts[i]) {
                EXPECT_EQ(buttons[i]->text().toStdString(), texts[i]);
            }
        }
        for (const QLabel* pic : {box.ImageWarning, box.ImageQuestion, box.ImageStop})
            EXPECT_EQ(!pic->isHidden(), pic->objectName() == r.picture) << r.type;
        EXPECT_EQ(box.TitleLabel->text(), "Title");
        EXPECT_EQ(box.BodyLabel->text(), "Body");
    }
}

TEST(MessageDialog, ButtonsReturnTheirModalResults)
{
    const struct {
        int type;
        int button; // 1..3
        int result;
    } rows[] = {
        {mtWarningOk, 3, mrOk},     {mtQuestionYesNo, 2, mrYes}, {mtQuestionYesNo, 3, mrNo},
        {mtQuestionYesNoCancel, 3, mrCancel}, {mtStopOkCancel, 3, mrCancel},
    };
    for (const auto& r : rows) {
        TMy box;
        QTimer::singleShot(0, &box, [&box, &r] {
            QPushButton* b = r.button == 1 ? box.Button1 : r.button == 2 ? box.Button2 : box.Button3;
            b->click();
        });
        EXPECT_EQ(box.Mess("t", "b", r.type), r.result) << r.type;
    }
}

} // namespace
} // namespace frustik

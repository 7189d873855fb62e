// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted user of frustik-cli and the tests.
#include "util/Ui.h"

namespace frustik {

Answer ScriptedUi::ShowMessageBox(const std::string& title, const std::string& body,
                                  MessageKind kind)
{
    // Recorded before any answer is chosen, so messages lists every box shown, in call order,
    // whether scripted or not.
    messages.push_back({title, body, kind});
    // Scripted answers are used front first: the first box shown gets answers[0], and each answer
    // is removed once used.
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    // With the script used up, the three kinds that offer Yes get Yes and every other kind gets
    // Ok.
    switch (kind) {
    case MessageKind::QuestionYesNo:
    case MessageKind::QuestionYesNoCancel:
    case MessageKind::StopYesNo:
        return Answer::Yes;
    default:
        return Answer::Ok;
    }
}

std::string ScriptedUi::NextFileName(const std::string& title)
{
    // The title is recorded whether or not a name is left; an empty script reads as a cancelled
    // dialog.
    dialogTitles.push_back(title);
    if (fileNames.empty())
        return {};
    auto f = fileNames.front();
    fileNames.erase(fileNames.begin());
    return f;
}

std::string ScriptedUi::AskOpenFileName(const std::string& title, const std::string&,
                                        const std::string&, const std::string&)
{
    return NextFileName(title);
}

std::string ScriptedUi::AskSaveFileName(const std::string& title, const std::string&,
                                        const std::string&, bool, const std::string&)
{
    return NextFileName(title);
}

void ScriptedUi::OpenWithSystem(const std::string& path)
{
    opened.push_back(path);
}

} // namespace frustik

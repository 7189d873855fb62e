// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted user of frustik-cli and the tests.
#include "util/Ui.h"

namespace frustik {

int ScriptedUi::ShowMessageBox(const std::string& title, const std::string& body, int type)
{
    messages.push_back({title, body, type});
    if (!answers.empty()) {
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    switch (type) {
    case mtQuestionYesNo:
    case mtQuestionYesNoCancel:
    case mtStopYesNo:
        return mrYes;
    default:
        return mrOk;
    }
}

std::string ScriptedUi::AskOpenFileName(const std::string& title, const std::string&,
                                        const std::string&, const std::string&)
{
    dialogTitles.push_back(title);
    if (fileNames.empty())
        return {};
    auto f = fileNames.front();
    fileNames.erase(fileNames.begin());
    return f;
}

std::string ScriptedUi::AskSaveFileName(const std::string& title, const std::string&,
                                        const std::string&, bool, const std::string&)
{
    dialogTitles.push_back(title);
    if (fileNames.empty())
        return {};
    auto f = fileNames.front();
    fileNames.erase(fileNames.begin());
    return f;
}

void ScriptedUi::OpenWithSystem(const std::string& path)
{
    opened.push_back(path);
}

} // namespace frustik

// SPDX-License-Identifier: GPL-3.0-or-later
// What the core asks of the user's desktop: message boxes, file names, opening documents.
#pragma once

#include <string>
#include <vector>

namespace frustik {

// Which buttons and picture a message box shows; frustik-cli's JSON gives these numbers.
enum class MessageKind : int {
    WarningOk = 0,      // "OK", warning picture
    QuestionYesNo = 1,  // "Yes", "No", question picture
    QuestionYesNoCancel = 2,
    StopYesNo = 3,      // "Yes", "No", stop picture
    StopOkCancel = 4,   // "OK", "Cancel", stop picture
};

// The button that closed a message box (None: closed another way). The numbers are the
// dialog results the message box has always returned.
enum class Answer : int { None = 0, Ok = 1, Cancel = 2, Yes = 6, No = 7 };

class Ui {
public:
    virtual ~Ui() = default;

    // Shows a modal message box and returns the button pressed.
    virtual Answer ShowMessageBox(const std::string& title, const std::string& body,
                                  MessageKind kind) = 0;

    // Asks for a file to open; returns "" when cancelled.
    virtual std::string AskOpenFileName(const std::string& title, const std::string& description,
                                        const std::string& extensions,
                                        const std::string& initialFolder) = 0;

    // Asks for a file to save; returns "" when cancelled. A name without an extension gets
    // the default extension appended.
    virtual std::string AskSaveFileName(const std::string& title, const std::string& description,
                                        const std::string& extensions, bool overwritePrompt,
                                        const std::string& defaultPath) = 0;

    // Asks for a CAD file to save. A GUI offers "DXF for cutting (*.dxf)" beside the classic
    // "DXF (*.dxf)" and sets dxfStyle to the DXF kind chosen (0 classic, 1 for cutting),
    // starting from the one given; a plain dialog leaves dxfStyle as it is.
    virtual std::string AskSaveCadFileName(const std::string& title, const std::string& description,
                                           const std::string& extensions,
                                           const std::string& defaultPath, int& dxfStyle)
    {
        (void)dxfStyle;
        return AskSaveFileName(title, description, extensions, true, defaultPath);
    }

    // Opens a document with the desktop's default application.
    virtual void OpenWithSystem(const std::string& path) = 0;

    // The form changed outside an event the front end started (for example during a load);
    // a GUI shows the form again.
    virtual void FormChanged() {}
};

// A Ui that shows nothing: it records every message and answers from a script.
// Used by frustik-cli (a user who agrees) and by the tests.
class ScriptedUi : public Ui {
public:
    struct Message {
        std::string title;
        std::string body;
        MessageKind type = MessageKind::WarningOk;
    };

    Answer ShowMessageBox(const std::string& title, const std::string& body,
                          MessageKind kind) override;
    std::string AskOpenFileName(const std::string& title, const std::string& description,
                                const std::string& extensions,
                                const std::string& initialFolder) override;
    std::string AskSaveFileName(const std::string& title, const std::string& description,
                                const std::string& extensions, bool overwritePrompt,
                                const std::string& defaultPath) override;
    void OpenWithSystem(const std::string& path) override;

    std::vector<Message> messages;
    std::vector<std::string> opened;           // documents passed to OpenWithSystem
    std::vector<Answer> answers;                // next message box answers; when empty the
                                               // first button's result (OK or Yes) is used
    std::vector<std::string> fileNames;        // next file dialog answers; "" = cancel
    std::vector<std::string> dialogTitles;     // titles of the file dialogs shown

private:
    // Both file dialogs: notes the title and answers with the next scripted name.
    std::string NextFileName(const std::string& title);
};

} // namespace frustik

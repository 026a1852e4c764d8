#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

// The window shown while the database does not let the program in (another program
// holds what an attachment needs): the reason, a moving bar and Cancel. It closes by
// itself as soon as the database answers.
class TWaitForDatabaseView : public QDialog {
    Q_OBJECT

public:
    TWaitForDatabaseView(TLanguageLocation ALanguage, std::function<bool()> AAnswered);

    // Shown until the database answers (true) or the user gives up (false).
    bool WaitForAnswer();

    QLabel* LabelReason = nullptr;
    QPushButton* BtnCancel = nullptr;

private:
    std::function<bool()> FAnswered;
};

// Makes every connection of the program that must wait show the window. Cancel, or an
// end of the program asked meanwhile, ends the program at once through AEndNow with
// exit code 1: the attachment still waiting cannot be stopped, and a normal end would
// wait for it.
void InstallWaitForDatabase(std::function<TLanguageLocation()> ALanguage,
                            std::function<void(int AExitCode)> AEndNow);

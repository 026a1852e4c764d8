#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

// Why the program waits for a database.
enum class TDatabaseWait {
    Attachment, // another program holds what an attachment needs
    Check,      // the engine validates the database before the program opens it
};

// The window shown while the program waits for a database: the reason, a moving bar and
// Cancel. It closes by itself as soon as the database answers.
class TWaitForDatabaseView : public QDialog {
    Q_OBJECT

public:
    TWaitForDatabaseView(TLanguageLocation ALanguage, std::function<bool()> AAnswered,
                         TDatabaseWait AWhy = TDatabaseWait::Attachment);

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

// Makes the program validate every Firebird database before its first attachment to it in
// this run, the window showing while it lasts (Cancel ends the program as above): a damage
// found stops the opening with its message, the database marked; a validation that could
// not check it is told through ATell, and the opening goes on.
void InstallCheckBeforeOpening(std::function<TLanguageLocation()> ALanguage,
                               std::function<void(int AExitCode)> AEndNow,
                               std::function<void(const QString& AMessage)> ATell);

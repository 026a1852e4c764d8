#pragma once

#include "Corvelan.BulkListActions.h"
#include "Corvelan.Services.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

// The small dialogs a screen asks the user through: a line of text, a file to open, a file
// to save, a folder. The system one shows Qt's dialogs; tests put a double in place (TInputDialogs::Set).
// Filters are Qt's: "Reports (*.fr3);;Any file (*)".
class TInputDialogs : public TReplaceable<TInputDialogs> {
public:
    virtual ~TInputDialogs() = default;

    // False when the user cancels; `AValue` holds the starting text and receives the answer.
    virtual bool InputText(QWidget* AParent, const QString& ACaption, const QString& ALabel,
                           QString& AValue) = 0;
    // An existing file; empty when cancelled.
    virtual QString OpenFileName(QWidget* AParent, const QString& ATitle, const QString& AFolder,
                                 const QString& AFilter) = 0;
    // The file to write, proposed as `AFileName` in `AFolder`; empty when cancelled. Never
    // asks before overwriting.
    virtual QString SaveFileName(QWidget* AParent, const QString& ATitle, const QString& AFolder,
                                 const QString& AFileName, const QString& AFilter) = 0;
    // An existing folder, the dialog opened at `AFolder`; empty when cancelled.
    virtual QString FolderName(QWidget* AParent, const QString& ATitle, const QString& AFolder) = 0;

    static std::shared_ptr<TInputDialogs> CreateSystem();
};

// A bulk screen's text prompt, opened with AInitial (the placeholder unless given): the
// answer, or none when the user cancels or returns the placeholder.
std::optional<QString> AskGivenText(QWidget* AParent, const QString& ACaption, const QString& ALabel,
                                    const QString& AInitial = TBulkListActions::Specify);

#pragma once

#include "Corvelan.InputDialogs.h"
#include "TestServices.h"

#include <QStringList>

#include <deque>
#include <optional>

// Answers the input, file and folder dialogs in place of the user, in turn, and keeps what each asked.
// An input without an answer left is cancelled, as is a file or folder dialog.
class TAnsweringDialogs : public TInputDialogs {
public:
    // std::nullopt cancels.
    void AnswerText(std::optional<QString> AText) { FTexts.push_back(std::move(AText)); }
    void AnswerFile(const QString& APath) { FFiles.push_back(APath); }
    // The folder dialogs take their answers from the same queue as the file dialogs.
    void AnswerFolder(const QString& APath) { FFiles.push_back(APath); }
    QStringList Asked;    // captions and titles, in order
    QStringList Proposed; // file names the save dialogs proposed
    QStringList Filters;  // of the open dialogs, in order
    QStringList Started;  // folders the folder dialogs opened at

    bool InputText(QWidget*, const QString& ACaption, const QString&, QString& AValue) override {
        Asked << ACaption;
        if (FTexts.empty() || !FTexts.front()) {
            if (!FTexts.empty()) FTexts.pop_front();
            return false;
        }
        AValue = *FTexts.front();
        FTexts.pop_front();
        return true;
    }
    QString OpenFileName(QWidget*, const QString& ATitle, const QString&, const QString& AFilter) override {
        Asked << ATitle;
        Filters << AFilter;
        return NextFile();
    }
    QString SaveFileName(QWidget*, const QString& ATitle, const QString&, const QString& AFileName,
                         const QString&) override {
        Asked << ATitle;
        Proposed << AFileName;
        return NextFile();
    }
    QString FolderName(QWidget*, const QString& ATitle, const QString& AFolder) override {
        Asked << ATitle;
        Started << AFolder;
        return NextFile();
    }

private:
    QString NextFile() {
        if (FFiles.empty()) return QString();
        const QString path = FFiles.front();
        FFiles.pop_front();
        return path;
    }

    std::deque<std::optional<QString>> FTexts;
    std::deque<QString> FFiles;
};

using TTestDialogs = TScopedService<TInputDialogs, TAnsweringDialogs>;

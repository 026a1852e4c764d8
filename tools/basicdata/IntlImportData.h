#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QList>
#include <QString>

#include <utility>

// The import screen's texts, one per control and named after it; shared by every import
// screen (class-level): changing the language of one holder changes them for all.
class TIntlImportData {
public:
    explicit TIntlImportData(TLanguageLocation ALanguage) { ChangeLanguage(ALanguage); }
    static void ChangeLanguage(TLanguageLocation ALanguage);
    // Each control's name with its text.
    static QList<std::pair<QString, QString>> ControlTexts();

    static inline QString BtnImportPath;
    static inline QString BtnClose;
    static inline QString BtnImportAuxTables;
    static inline QString BtnImportTables;
    static inline QString BtnImportItemsTables;
    static inline QString BtnImportDocuments;
    static inline QString LabelImportPath;
    static inline QString CheckBoxAuxTables;
    static inline QString CheckBoxTables;
    static inline QString CheckBoxItems;
    static inline QString CheckBoxDocuments;
    static inline QString LabelImportingMessages;
    static inline QString GroupBoxConflictCase;
    static inline QString RBtnDoNotImport;
    static inline QString RBtnUpdate;
    // Shown when the window is asked to close while a run goes on.
    static inline QString TextRunInProgress;

    // The same in every language.
    static inline const QString Caption = QStringLiteral("Import data to current enterprise");
    static inline const QString TitleSelectFolder = QStringLiteral("Select a folder from where import files");
    static inline const QString TextFolderDoesNotExist = QStringLiteral("Folder doesn't exists");
    static inline const QString TextAuxTablesNotDeveloped =
        QStringLiteral("Import Aux Tables still not developed");
    static inline const QString TextTablesNotDeveloped = QStringLiteral("Import Tables still not developed");
    static inline const QString TextDocumentsNotDeveloped =
        QStringLiteral("Import Documents still not developed");
};

#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QList>
#include <QString>

#include <utility>

// The export screen's texts, one per control and named after it; shared by every export
// screen (class-level): changing the language of one holder changes them for all.
class TIntlExportData {
public:
    explicit TIntlExportData(TLanguageLocation ALanguage) { ChangeLanguage(ALanguage); }
    static void ChangeLanguage(TLanguageLocation ALanguage);
    // Each control's name with its text.
    static QList<std::pair<QString, QString>> ControlTexts();

    static inline QString BtnExportPath;
    static inline QString BtnClose;
    static inline QString BtnExportAuxTables;
    static inline QString BtnExportTables;
    static inline QString BtnExportItemsTables;
    static inline QString BtnExportDocuments;
    static inline QString LabelExportPath;
    static inline QString CheckBoxAuxTables;
    static inline QString CheckBoxTables;
    static inline QString CheckBoxItems;
    static inline QString CheckBoxDocuments;
    // Shown when the window is asked to close while a run goes on.
    static inline QString TextRunInProgress;

    // The same in every language.
    static inline const QString Caption = QStringLiteral("Export Data from Current Enterprise");
    static inline const QString TitleSelectFolder = QStringLiteral("Select a folder where export files");
    static inline const QString TextAuxTablesNotDeveloped =
        QStringLiteral("Export Aux Tables still not developed");
    static inline const QString TextTablesNotDeveloped = QStringLiteral("Export Tables still not developed");
    static inline const QString TextDocumentsNotDeveloped =
        QStringLiteral("Export Documents still not developed");
};

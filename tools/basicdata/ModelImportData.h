#pragma once

#include "BasicDataFormat.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.ProgressMonitor.h"

#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>

// Reads a basic-data folder into the database of its connection, one step per table
// file, family of per-item files or picture folder. A missing file is reported and
// skipped, so a caller may run any subset of the steps. The import is all or nothing: a
// file that cannot be read as it stands (see ReadBasicTableFile) or a row that cannot be
// stored raises EBasicDataFile, in the model's language, naming the file, the line and
// the field, and nothing of the run is stored (the whole run is one transaction; a step
// run alone is one of its own, and joins the caller's).
class TImportDataModel : public TDBCustomModel {
public:
    TImportDataModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool Initialize);

    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() {}

    // Whether a row whose key exists is updated (true) or left and reported.
    bool FUpdateOn = true;
    // Where the message lines go, owned by the caller; none drops them.
    QStringList* FMessages = nullptr;
    // Told of each message line as it is written (a screen's memo).
    std::function<void(const QString& AText)> FOnMessage;
    // The caller's progress window, not owned; none shows nothing.
    TProgressMonitor* FProgress = nullptr;
    // The running end position within the line being cut (see mas).
    int Last = 0;

    void TransmitMessage(const QString& Text);
    void SetMax(int MaxValue);
    void StepUp(const QString& CurrentProc);
    // The maximum is the number of lines of the file (legend and dashes included).
    void SetMaxLinesCount(int ALines, const QString& TextToShow);
    void SetMaxTableCount(const QString& TableName, const QString& TextToShow);

    // A count whose single column is HOW_MANY; true above zero. Failures pass on.
    bool ExistsRow(const QStringList& Statement, const QVariantMap& Values);
    // A refusal gives two message lines, the statement with its values in the second, and
    // raises EBasicDataFile for the file's line.
    void InsertRow(const QStringList& Statement, const QVariantMap& Values, const QString& AFile, int ALine);
    void UpdateRow(const QStringList& Statement, const QVariantMap& Values, const QString& AFile, int ALine);
    void DeleteRows(const QStringList& Statement, const QVariantMap& Values);
    // Adds the width and the blank after it to Last: the next column starts at the
    // result + 1.
    int mas(int Increment);

    // The steps, in the order a whole folder is read.
    void ImportPropertyTypes(const QString& AFolder);
    void ImportPropertyGroups(const QString& AFolder);
    void ImportProperties(const QString& AFolder);
    void ImportCatalogues(const QString& AFolder);
    void ImportFamilies(const QString& AFolder);
    void ImportPriceSchemas(const QString& AFolder);
    void ImportPackageTypes(const QString& AFolder);
    void ImportMeasureUnits(const QString& AFolder);
    void ImportItemTypes(const QString& AFolder);
    void ImportMnfStations(const QString& AFolder);
    void ImportMnfStationsImages(const QString& AFolder);
    void ImportColors(const QString& AFolder);
    void ImportClrImages(const QString& AFolder);
    void ImportWarnings(const QString& AFolder);
    void ImportSynonyms(const QString& AFolder);
    void ImportItems(const QString& AFolder);
    // The expanded and technical descriptions, the drawing and STL scripts and the three
    // pictures.
    void ImportItemScripts(const QString& AFolder);
    void ImportPrices(const QString& AFolder);
    void ImportConfigurations(const QString& AFolder);
    // Initial and final scripts, then the item property values.
    void ImportConfigScripts(const QString& AFolder);

    void ImportItems_ScriptDrawing(const QString& AFolder);
    void ImportItems_ScriptSTL(const QString& AFolder);
    void ImportItems_Image1(const QString& AFolder);
    void ImportItems_Image2(const QString& AFolder);
    void ImportItems_Image3(const QString& AFolder);
    void ImportItems_DescrExpanded(const QString& AFolder);
    void ImportItems_DescrTechnical(const QString& AFolder);
    void ImportInitalScripts(const QString& AFolder);
    void ImportFinalScripts(const QString& AFolder);
    void ImportItemProperties(const QString& AFolder);

    // The steps of one entry of the import screen's items list, as named by
    // TExportDataModel::ItemsTableNames(): "ITEMS" reads the items, their files and the
    // prices; "MNF_STATIONS" the station rows only. Raises for another name.
    void ImportItemsTable(const QString& AEntry, const QString& AFolder);
    // Those of several entries, in the order given, in one transaction.
    void ImportItemsTables(const QStringList& AEntries, const QString& AFolder);
    // Those entries, each after the entries whose tables it refers to (stations and
    // warnings before item types).
    static const QStringList& ItemsTablesInImportOrder();

    // Every step, each table after the tables it refers to (stations and warnings before
    // item types), as the first login of a new installation loads its catalogue.
    void ImportAll(const QString& AFolder);

private:
    struct TTableStep;
    struct TFileRow;
    struct TStepStatements;

    static TTableStep UpdateOrInsert(const QString& ATable, const QString& ATitle, const QString& APrefix,
                                     const QStringList& AKeys, int AShown = 1);
    static TTableStep CatalogueStep(const QString& ATable);
    static TTableStep ReplaceByKey(const QString& ATable, const QString& ATitle, const QString& AKey,
                                   int AShown);
    void ImportTable(const QString& AFolder, const TTableStep& AStep);
    void ReplacePerKey(const QString& AFolder, const TTableStep& AStep);
    // The data rows of the step's file; false (and the message) when it is missing.
    bool ReadRows(const QString& AFolder, const TTableStep& AStep, QList<TFileRow>& ARows);
    QString ProgressLine(const TTableStep& AStep, const TFileRow& ARow) const;
    void UpsertRow(const TTableStep& AStep, const TStepStatements& AStatements, const TFileRow& ARow);
    bool ExistsKey(const TStepStatements& AStatements, const TFileRow& ARow);

    void ImportItemText(const QString& AFolder, TItemFile AKind, const QString& AColumn,
                        const QString& ATitle);
    void ImportItemImage(const QString& AFolder, TItemFile AKind, const QString& AColumn,
                         const QString& ATitle);
    void ImportConfigScript(const QString& AFolder, TConfigScript AKind, const QString& AColumn,
                            const QString& ATitle);
    bool ItemExists(const QString& ACode);

    // The table files found missing, as paths: a row that refers to what they would bring
    // is refused naming them.
    QStringList FMissingFiles;

    void ImportEverything(const QString& AFolder);
    // The work in one transaction, or in the caller's.
    void InOneTransaction(const std::function<void()>& AWork);
    void Write(const QString& AHeading, const QStringList& Statement, const QVariantMap& Values,
               const QString& AFile, int ALine);
    TQuery& Bound(const QStringList& Statement, const QVariantMap& Values);

    std::map<QStringList, std::unique_ptr<TQuery>> FStatements;
};

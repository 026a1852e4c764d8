#pragma once

#include "BasicDataFormat.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.ProgressMonitor.h"

#include <QStringList>

// Writes the basic-data folder of the current enterprise, one operation per table file,
// family of per-item or per-row files and picture folder. It only reads the database.
// Files are replaced as a whole: a failure leaves the previous file as it was. A value
// that does not fit its column stops the operation and names the file, the key, the
// column and the length; nothing is cut.
class TExportDataModel : public TDBCustomModel {
public:
    TExportDataModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool Initialize);

    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() {}

    // The caller's progress window, not owned; none shows nothing.
    TProgressMonitor* FProgress = nullptr;

    void SetMax(int MaxValue);
    void StepUp(const QString& CurrentProc);
    void SetMaxTableCount(const QString& TableName, const QString& TextToShow);

    void ExportPropertyTypes(const QString& AFolder);
    void ExportPropertyGroups(const QString& AFolder);
    void ExportProperties(const QString& AFolder);
    void ExportCatalogues(const QString& AFolder);
    void ExportFamilies(const QString& AFolder);
    void ExportPriceSchemas(const QString& AFolder);
    void ExportPackageTypes(const QString& AFolder);
    void ExportMeasureUnits(const QString& AFolder);
    void ExportItemTypes(const QString& AFolder);
    void ExportMnfStations(const QString& AFolder);
    void ExportMnfStationsImages(const QString& AFolder);
    void ExportColors(const QString& AFolder);
    void ExportClrImages(const QString& AFolder);
    void ExportWarnings(const QString& AFolder);
    void ExportSynonyms(const QString& AFolder);
    void ExportItems(const QString& AFolder);
    // The two descriptions, the drawing and STL scripts and the three pictures.
    void ExportItemScripts(const QString& AFolder);
    void ExportItems_DescrExpanded(const QString& AFolder);
    void ExportItems_DescrTechnical(const QString& AFolder);
    void ExportItems_ScriptDrawing(const QString& AFolder);
    void ExportItems_ScriptSTL(const QString& AFolder);
    void ExportItems_Image1(const QString& AFolder);
    void ExportItems_Image2(const QString& AFolder);
    void ExportItems_Image3(const QString& AFolder);
    void ExportPrices(const QString& AFolder);
    void ExportConfigurations(const QString& AFolder);
    // Initial and final scripts, then the item property values.
    void ExportConfigScripts(const QString& AFolder);
    void ExportInitalScripts(const QString& AFolder);
    void ExportFinalScripts(const QString& AFolder);
    void ExportItemProperties(const QString& AFolder);

    // The entries of the items tables, in the order a run takes them.
    static const QStringList& ItemsTableNames();
    // The operations of one entry ("ITEMS": the items, their files and the prices);
    // raises for another name.
    void ExportItemsTable(const QString& AEntry, const QString& AFolder);
    // Every entry, in order.
    void ExportAll(const QString& AFolder);

private:
    struct TTableExport;
    void ExportTable(const QString& AFolder, const TTableExport& AExport);
    void ExportItemFiles(const QString& AFolder, TItemFile AKind, const QString& AColumn,
                         const QString& ATitle);
    void ExportConfigScript(const QString& AFolder, TConfigScript AKind, const QString& AColumn,
                            const QString& ATitle);
};

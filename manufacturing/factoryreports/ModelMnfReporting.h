#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportOutput.h"
#include "Corvelan.ReportParameters.h"
#include "Corvelan.ReportStore.h"
#include "ORMMnfReport.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TReportDataRegistry;
class TSetup;

// The factory forms of one station (table MNF_REPORTS), listed by ORDER_POSITION, and the
// engine that loads, designs and outputs them. As a store of the report windows it hands its
// rows over as report records whose group is the station.
//
// Opening: construct with Initialize false, SetMnfStation and SetSetup, then DoInitialize.
class TMnfReportingModel : public TTemplateStoreModel<TMnfReportOrm> {
public:
    TMnfReportingModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool Initialize);
    ~TMnfReportingModel() override;

    // Raises "Initialize of Mnf Stations: ..." for a blank station, then reads the list.
    void DoInitialize() override;
    void InitializeReports() override {}

    // Every station that has no forms gets the forms the enterprise ships for stations (the
    // reports of its group MNF_REPORTS in every language: a cut list and a label sheet), in
    // one statement. The print list shows those of the user's language.
    static void GiveStationsTheShippedForms(TDBController& ADB);
    // The report group of those forms.
    static inline const QString ShippedGroup = QStringLiteral("MNF_REPORTS");

    const QString& MnfStation() const { return FMnfStation; }
    // Trimmed and upper-cased.
    void SetMnfStation(const QString& Value) { FMnfStation = Value.trimmed().toUpper(); }

    // The list of the station's templates; the print list only those of the model's language
    // when the station has any.
    void Refresh() override;

    // The name a typed text stands for: trimmed, its file-name part; empty for a blank text
    // and for one holding a path separator.
    static QString NormalisedName(const QString& AText);
    // Creates an empty template named after the typed text ("01.00", next position). False,
    // with the reason on the message channel, when cancelled, refused or already there.
    bool CreateReport(const QString& AText);
    // The station's code, the description and the position of a new template.
    void SetDefaultValues(TMnfReportOrm& AItem, const QString& AName, const QString& AVersion);
    // Highest ORDER_POSITION of the station plus 1; 1 for a station without templates.
    int GetNextReportNumber();
    // Adds the row; a record without template gets an empty one named after its description.
    void Insert(TMnfReportOrm& AItem);
    // Removes the row of the record's code from the list and the table.
    void Delete(const TMnfReportOrm& AItem);
    // The row of that code, letter case ignored.
    bool ReportExistsPreviously(const QString& AName) override;
    // Removes the rows of that code, letter case ignored; a failure is shown, not raised.
    void DeleteReport(const QString& AName);
    // A template from a file under the file's name ("00.00", last position, the file's time).
    // With AReplace an existing row of that name is removed in the same transaction.
    void ImportReport(const QString& APath, bool AReplace);

    // The template of the row named by the record into the engine; a missing row raises.
    void LoadReport(const TMnfReportOrm& AReport);
    // The engine's template into the row, with the record's DTT_MODIFY; a missing row raises.
    void SaveReport(const TMnfReportOrm& AReport);

    // "[STATION][VERSION]" and the name of the template held by the engine.
    QString GetCurrentReportName(const TMnfReportOrm& AReport) const;

    // The row to select after deleting row ASelected of a list of ARowsBefore rows: the one
    // before it, or the first; -1 when nothing is left.
    static int SelectionAfterDelete(int ARowsBefore, int ASelected);

    // The store of the report windows: no sharing, drops or reports server; a row's preview
    // is a PDF opened at once; the list shows the code and the last design time.
    TReportStoreWindows Windows() const override;
    std::unique_ptr<TReportOrm> CurrentReport() const override;
    QString RowName(const TReportOrm& AReport, bool AManager) const override;
    QString RowDetail(const TReportOrm& AReport) const override;
    std::unique_ptr<TReportOrm> NamedReport(const QString& AName) const override;
    QString NameRefusal(const QString& AText) const override;
    void SetDefaultValues(TReportOrm& AItem) override;
    void Insert(TReportOrm& AItem) override;
    void Delete(const TReportOrm& AItem) override;
    void ImportAReport(const QString& AName, const QString& APath) override;
    // The station's rows of that code are removed first, in the same transaction.
    void ReplaceReport(const QString& AName, const std::function<void()>& AInsertReplacement) override;
    void LoadReport(const TReportOrm& AReport) override;
    void SaveReport(const TReportOrm& AReport) override;
    QString GetCurrentReportName(const TReportOrm& AReport) const override;

private:
    std::unique_ptr<TReportOrm> AsReport(const TMnfReportOrm& ARow) const;
    std::unique_ptr<TMnfReportOrm> AsStationReport(const TReportOrm& AReport) const;
    QString Text(const char* AEnglish, const char* ASpanish) const;
    QByteArray ReadTemplateRow(const TMnfReportOrm& AReport, QString& ADescription) const;
    void InsertRow(TMnfReportOrm& AItem);
    void DeleteByName(const QString& AName);

    QString FMnfStation;
};

#pragma once

#include "Corvelan.ModuleController.h"
#include "ModelFactoryReports.h"

#include <memory>
#include <optional>

class QPushButton;
class TBatchOrm;
class TCustomOrm;
class TFactoryReportsView;
class TMnfReportingController;
class TOrderMnfOrm;
class TWorkflowsController;

// The screen's texts in the user's language (English for every language but Spanish).
struct TIntlFactoryReports {
    explicit TIntlFactoryReports(TLanguageLocation ALanguage);
    QString Caption, LabelBatchNumber, LabelUID_BATCH, LabelDescription, LabelDTE_START, LabelDTE_FINISHED,
        LabelCOLOR_CODE, LabelCurrentState, LabelNotes, LabelIMP_RAW, LabelQTY_ITEMS, LabelQTY_PIECES,
        BtnDesign, BtnPrint, LabelItemTypesLegend, BtnContinue, BtnCancel, ItemType, Pieces;
};

// The stations a manufacturing order or a batch passes through, as tiles with photo, code,
// name and a badge with the piece count, ordered by code; opened from the menu it shows
// nothing until the user refreshes, which lists the stations of every order without
// badges. A station's forms read its rows of the order or batch shown: every user prints
// them from the tile ("Lista de corte CAN lote 12.pdf"; refused, naming the pieces, while
// one is measured zero or less), a user with "AllowReportDesign" designs them there. A
// click on a tile shows the item types the station makes; Continue opens the factory data
// browser. Opened by the name "TFactoryReportsController".
class TFactoryReportsController : public TViewController {
    Q_OBJECT

public:
    explicit TFactoryReportsController(TSetup& ASetup);
    ~TFactoryReportsController() override;

    void Run() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    // Only the identifier is read; the caller keeps the record.
    void SetOrder(const TOrderMnfOrm& AOrder);
    // Shows the batch's header on its tab and its stations.
    void SetBatch(const TBatchOrm& ABatch);
    void RefreshData();

    TFactoryReportsModel& Model() const { return *FModel; }
    TFactoryReportsView* FactoryView() const;
    TMnfReportingController* StationReports() const { return FStationReports.get(); }

    // A tile's design button: the station's forms in the design window.
    void DesignStation(const QString& AStation);
    // A tile's print button: the station's forms in the selection window, to print.
    void PrintStation(const QString& AStation);
    void ShowItemTypes(const QString& AStation);

protected:
    void ViewClosing() override;

private:
    void SetTexts();
    void ShowBatch(const TCustomOrm* ABatch);
    QWidget* CreateTile(const TFactoryStation& AStation, bool ADesign);
    // The store of the station's forms, reading its rows of the order or batch shown; false,
    // with the message, while another report window is open.
    bool OpenStationReports(const QString& AStation, bool AForPrinting);
    void StationReportsClosed();
    // "lote 12" or "pedido OM1-5" in the user's language; empty when none is shown.
    QString PrintedDocument() const;
    // The orders' workflow: what the logged user may do with an order shown on the papers.
    TWorkflowsController& OrdersWorkflow();

    std::unique_ptr<TFactoryReportsModel> FModel;
    std::unique_ptr<TIntlFactoryReports> FIntl;
    std::unique_ptr<TMnfReportingController> FStationReports;
    std::unique_ptr<TWorkflowsController> FOrdersWorkflow;
    QString FOrderNumber;               // the order shown, "OM1-5"
    std::optional<qint64> FBatchNumber; // the batch shown
};

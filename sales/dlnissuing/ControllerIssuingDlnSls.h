#pragma once

#include "Corvelan.ModuleController.h"
#include "IssuingDlnSlsBatch.h"
#include "ModelIssuingDlnSls.h"
#include "PacedProgressBar.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class TDocumentReportsModel;
class TDlnSlsModel;
class TIssuingDlnSlsView;
class TReportingController;
class TWorkflowsController;

// The delivery-note issuing tool: a workflow state and optional filters select the notes
// no invoice line comes from yet; the notes chosen among them then change state, are
// printed into one PDF, or are invoiced (one invoice per note, or one per customer and
// invoice series). Each note is worked in a transaction of its own and gets one line in
// the results; the notes done leave the grid, and so do those another user moved out of
// the selection meanwhile; the ones that failed stay chosen.
// Opened by the name "TIssuingDlnSlsController"; its texts exist in Spanish only.
class TIssuingDlnSlsController : public TViewController {
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("TIssuingDlnSlsController");
    static inline const QString Caption = QStringLiteral("Emisión de Albaranes de Venta");
    static inline const QString TextNoState =
        QStringLiteral("Debe indicar al menos un Estado para seleccionar documentos");
    static inline const QString TextNotReady = QStringLiteral("Para generar FACTURAS el estado debe ser ");
    static inline const QString TextNoLines = QStringLiteral("No hay ninguna línea que procesar");
    static inline const QString TextNoneChosen = QStringLiteral("No hay ningún documento seleccionado");
    static inline const QString TextSeriesDesign =
        QStringLiteral("Alguna Serie de Albaranes, tiene un Impreso especial. Debe Utilizar el Filtro por "
                       "Series para imprimir");
    static inline const QString TextEndOfStates = QStringLiteral("¡Fin de la Operación de Cambio de Estado!");
    static inline const QString TextEndOfInvoicing =
        QStringLiteral("¡Fin de la Operación de Facturación de Albaranes!");

    explicit TIssuingDlnSlsController(TSetup& ASetup);
    ~TIssuingDlnSlsController() override;

    void Run() override;
    void BringToFront() override;
    // The program closing: a screen showing results returns to the selection first.
    bool QueryProgramClose() override;

    TIssuingDlnSlsView* IssuingView() const;
    TIssuingDlnSlsModel& Model() const { return *FModel; }
    const TFilterIssuingDlnSlsOrm& Filter() const { return *FFilter; }
    const TIssuingDlnSlsList& Notes() const { return FNotes; }
    const QString& CurrentState() const { return FCurrentState; }
    TReportingController* Docums() const { return FDocums.get(); }

    void OnClick_ExecSelection();
    void OnClick_Cancel();
    void OnClick_NextState();
    void OnClick_ChangeState(const QString& ANewState);
    void OnClick_Invoicing();
    void OnClick_Print();
    void OnClick_SelectAll();
    void OnClick_DeselectAll();
    void OnClick_SwitchSelection();
    void OnClick_CountSelected();
    // The chosen rows' count.
    int ChosenCount() const;

protected:
    void ViewClosing() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // A code combo and its description combo over one choice list.
    struct TPair {
        QString Column;      // the filter's column, "CD_SERIES"
        QString RecordClass; // the records dropped onto it, "TSeriesOrm"
        QString Screen;      // its picker
        QComboBox* Code = nullptr;
        QComboBox* Name = nullptr;
        const TIssuingDlnSlsModel::TRows& (TIssuingDlnSlsModel::*Rows)() const;
        void (TIssuingDlnSlsModel::*Refresh)();
    };

    void WireView();
    void DefinePairs();
    const TIssuingDlnSlsModel::TRows& RowsOf(const TPair& APair) const;
    void FillStates();
    void FillPair(const TPair& APair);
    // The pair's list read again, its combos standing on the code and the description,
    // and the filter taking the code.
    void ApplyToPair(const TPair& APair, const QString& ACode, const QString& ADescription);
    void ClearPair(const TPair& APair);
    void ChoosePairEntry(const TPair& APair, int AIndex);
    const TPair* PairOf(const QObject* ACombo) const;
    void OpenPicker(const TPair& APair);
    void OnClick_OK(const TPair& APair, TCustomOrm* ARecord);
    bool TakeTypedValues();
    void SetFilterText(const QString& AColumn, const QString& AText);
    void EnableInvoicing(bool AEnabled);

    void SetMax(int AMax);
    // One note more on the bar; the screen is painted at a pace (TPacedProgressBar).
    void StepUp(const QString& AText);
    void SetCurrentProcedure(const QString& AText);
    void AddResult(const QString& ALine);
    // Runs AWork on each chosen note in grid order, a group of notes in each engine
    // transaction; each note's result line is shown and the notes done leave the grid once
    // their group is committed.
    void ProcessChosen(const std::function<TIssuingOutcome(const TIssuingDlnSlsOrm&)>& AWork);
    // The closing steps of a batch operation: counts read again, progress hidden, the
    // selection mode back when no note is left.
    void EndBatch();
    TIssuingDlnSlsBatch& Batch();

    void SetMarks(const std::function<bool(bool)>& AMark);
    void ResultOfDocumsList(int AResult);
    TDocumentReportsModel& PrintData();
    void PrintAllSelected(const QString& AReport, int ACopies);

    std::unique_ptr<TIssuingDlnSlsModel> FModel;
    TPacedProgressBar FProgress;
    std::unique_ptr<TFilterIssuingDlnSlsOrm> FFilter;
    std::unique_ptr<TWorkflowsController> FWorkflow;
    std::unique_ptr<TIssuingDlnSlsBatch> FBatch;
    std::unique_ptr<TReportingController> FDocums;
    std::unique_ptr<TDlnSlsModel> FNoteModel;
    std::unique_ptr<TDocumentReportsModel> FPrintData;
    std::vector<TPair> FPairs;
    TIssuingDlnSlsList FNotes;
    QString FCurrentState;
    bool FInvoicingAllowed = false;
    bool FFenceClosed = false;
};

// Registers the tool with the controllers manager's classes.
void RegisterIssuingDlnSlsController();

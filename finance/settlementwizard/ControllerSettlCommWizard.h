#pragma once

#include "Corvelan.ModuleController.h"
#include "ModelSettlCommWizard.h"

#include <QDateTime>

#include <memory>
#include <utility>

class QComboBox;
class TMemTableModel;
class TSettlCommWizardView;

// The settlement wizard: for an agent range, a period of invoice dates and one
// sales-invoice series it lists the agents whose invoices no settlement names yet, with
// the sum of their net amounts, and prepares those invoices as lines to pay. It only
// reads. Opened by the name "TSettlCommWizardController".
class TSettlCommWizardController : public TViewController {
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("TSettlCommWizardController");
    static inline const QString Caption = QStringLiteral("Asistente para la Liquidación de Comisiones");

    explicit TSettlCommWizardController(TSetup& ASetup);
    ~TSettlCommWizardController() override;

    void Run() override;

    TSettlCommWizardModel& Model() const { return *FModel; }
    TSettlCommWizardView* WizardView() const;
    TFilterSettlCommWizardOrm& Filter() const { return *FFilter; }

    // The source label and the series screen of a DOC_COMMISSIONS value (any case); a value
    // of no known kind raises.
    static QString SourceCaption(const QString& ADocCommissions);
    static QString SeriesScreen(const QString& ADocCommissions);
    // The first and the last day of the month before the one of ADay, at midnight.
    static std::pair<QDateTime, QDateTime> PreviousMonth(const QDate& ADay);

    void OnClick_ExecuteSelect();
    // Shows the first missing value in the status area.
    bool SelectionCriteriaIsCorrect();
    void OnClick_SetAllAgents();
    void OnClick_ExpiredMonth();
    void OnClick_ListAgentsSince();
    void OnClick_ListAgentsUntil();
    void OnClick_ListSeries();
    void SetAgentSince(const QString& ACode);
    void SetAgentUntil(const QString& ACode);
    void SetSeries(const QString& ACode);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void ViewClosing() override;

private:
    void InitializeView(TSettlCommWizardView& AView);
    void WireSelectors(TSettlCommWizardView& AView);
    void ShowGrid(TSettlCommWizardView& AView);
    void FillAgentSelectors(QComboBox* ACode, QComboBox* AName);
    void FillSeriesSelectors();
    void SetFilterText(const char* AColumn, const QString& AValue);
    // The typed dates into the filter; false, with the refusal shown, for a date that
    // does not read.
    bool ReadDates();
    void ShowDates();
    void OpenAgentsPicker(void (TSettlCommWizardController::*ASet)(const QString&));
    bool AcceptsDrop(QObject* ATarget, const QString& AClass) const;
    void Drop(QObject* ATarget, const QString& AKey);

    std::unique_ptr<TFilterSettlCommWizardOrm> FFilter;
    std::unique_ptr<TSettlCommWizardModel> FModel;
    std::unique_ptr<TMemTableModel> FAgentsGrid;
    QString FDocCommissions;
    bool FSelecting = false;
};

#pragma once

#include "Corvelan.ModuleController.h"
#include "ReportCommissionsModel.h"

#include <memory>

class QComboBox;
class QLineEdit;
class TReportCommissionsView;

// The commissions report window: the selection, and Process, which prints the commissions
// of the invoices chosen by agent or by buying group to a PDF the desktop opens. Opened by
// the name "TReportCommissionsController".
class TReportCommissionsController : public TViewController {
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("TReportCommissionsController");
    static inline const QString Caption = QStringLiteral("Informe de Comisiones por Agente y Grupo");

    explicit TReportCommissionsController(TSetup& ASetup);
    ~TReportCommissionsController() override;

    void Run() override;

    TReportCommissionsModel& Model() const { return *FModel; }
    TReportCommissionsView* ReportView() const;
    TFilterReportCommissionsRow& Filter() const { return *FFilter; }
    // The PDF of the last run; empty before.
    const QString& LastReport() const { return FLastReport; }

    void OnRadioButtons_Change();
    void OnClick_BtnProcess();

private:
    void InitializeView(TReportCommissionsView& AView);
    void FillSelectors(TReportCommissionsView& AView);
    void ShowFilter();
    // The typed values into the row; false, with the refusal shown, for a date that does
    // not read.
    bool ReadView();

    std::unique_ptr<TReportCommissionsModel> FModel;
    std::unique_ptr<TFilterReportCommissionsRow> FFilter;
    QString FLastReport;
};

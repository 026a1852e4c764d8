#pragma once

#include "Corvelan.ModuleController.h"
#include "Corvelan.ShuttleFiles.h"
#include "IntlWizardSampleData.h"

#include <QList>
#include <QPointer>

class TDBController;
class TFormWizardSampleDataInvoicing;

// The open, unblocked invoicing enterprises of the system database, by code.
class TWizardSampleDataInvoicingModel {
public:
    struct TEnterprise {
        QString Code;
        QString Description;
    };
    explicit TWizardSampleDataInvoicingModel(TDBController& ADBController);
    const QList<TEnterprise>& Enterprises() const { return FEnterprises; }

private:
    QList<TEnterprise> FEnterprises;
};

// The sample-data wizard: which enterprise, which kinds of invented data and how many
// of each; Finish asks the database program for each kind in turn and comes back to the
// first page with the choices kept.
class TWizardSampleDataInvoicingController : public TViewController {
    Q_OBJECT
public:
    enum TWizardStep {
        wsPresentation,
        wsSelectEnterprise,
        wsSelectTypeOfData,
        wsAuxiliaryData,
        wsSheetsData,
        wsDocuments,
        wsFinalization
    };

    explicit TWizardSampleDataInvoicingController(TSetup& ASetup);

    void Run() override;
    void SetOnResult(TResultModalEvent AValue) { FOnResult = std::move(AValue); }
    TFormWizardSampleDataInvoicing* WizardView() const;
    TWizardStep CurWizardStep() const { return FCurWizardStep; }
    const TWizardSampleDataInvoicingModel& Model() const { return FModel; }

    // The requests Finish sends, in order: operation and data.
    QList<QPair<QString, TShuttleDataTexts>> Requests() const;

protected:
    bool SavesViewLayout() const override { return false; }
    void ViewClosing() override;

private:
    void SetIntlViewTexts();
    void InitializeView();
    void SetCurWizardStep(TWizardStep AStep);
    void OnClick_BtnNext();
    void OnClick_BtnBack();
    void OnClick_BtnCancel();
    void OnClick_BtnFinish();
    void PrepareConfirmation();
    QString SelectedEnterprise() const;

    QPointer<TFormWizardSampleDataInvoicing> FView;
    TWizardSampleDataInvoicingModel FModel;
    TIntlWizardSampleData FIntlWizard;
    TWizardStep FCurWizardStep = wsPresentation;
    TResultModalEvent FOnResult;
};

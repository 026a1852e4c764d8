#pragma once

#include "ControllerCustomDocuments.h"
#include "ModelSettlCommissions.h"
#include "PartyLookups.h"

#include <memory>

class QLineEdit;
class QPushButton;
class TLinSettlCommissionsController;

// The commission settlements' screen on the document screen: the header of series,
// number, date and agent, the agent's data, the tax, currency, payment form, category
// and contract type lookups, the totals, and the line window of customers' commissions.
// Opened by the name "TSettlCommissionsController".
class TSettlCommissionsController : public TCustomDocumentsController {
    Q_OBJECT

public:
    explicit TSettlCommissionsController(TSetup& ASetup);
    ~TSettlCommissionsController() override;

    TSettlCommissionsModel& Model() const { return *FModel; }
    TPartyLookups& Lookups() const { return *FLookups; }
    // The line window; nullptr before its first use.
    TLinSettlCommissionsController* LineWindow() const { return FLineWindow.get(); }

    QLineEdit* EditCD_SERIES = nullptr;
    QPushButton* BtnSelectSeries = nullptr;
    QLineEdit* EditNM_STT_CMM = nullptr;
    QLineEdit* EditDTE_STT_CMM = nullptr;
    QLineEdit* EditHIS_DOCUMENT = nullptr;
    QLineEdit* EditDTE_HIS_DATE = nullptr;
    QLineEdit* EditID_FISCAL_H = nullptr;
    QLineEdit* EditCD_AGENT_H = nullptr;
    QPushButton* BtnListAgentesCab = nullptr;
    QLineEdit* EditHIS_CODE_H = nullptr;
    QLineEdit* EditDS_AGENT_H = nullptr;
    QLineEdit* EditCD_AGENT = nullptr;
    QPushButton* BtnListAgentes = nullptr;

    // The agent's identity, address, bank data and lookups into the edited settlement.
    void SetAgente(const TCustomOrm& AAgent);
    void OnClick_OK_Agentes(TCustomOrm* AAgent);
    void OnClick_ListAgentes();
    // The typed agent code: its agent applied, or the previous one kept with a message.
    void OnValidate_AgentCode();
    // The tax of that code valid at the settlement's date, its percentage with it.
    void SetTax(const QString& ACode);
    void OnClick_OK_Customers(TCustomOrm* ACustomer);
    // A customer dropped on the line window, by its code, into the edited line.
    void DroppedCustomer(const QString& ACode);

protected:
    std::unique_ptr<THeaderOrm> NewDocument() const override;
    TCustomDocumentsModel& DocumentModel() const override { return *FModel; }
    TQuery& SearchList(const QString& AText) override;
    QList<TDocumentColumn> ListColumns() const override;
    void LoadDocument(const QString& AId, THeaderOrm& ADocument) override;
    void LoadLines(const QString& AId, THeaderOrm& ADocument) override;
    void SetDefaultValues(THeaderOrm& ADocument) override;
    bool BusinessRulesValidate(THeaderOrm& ADocument) override;
    QString SaveDocument(THeaderOrm& ADocument, bool AIsNew, bool ASeriesChanged) override;
    void DeleteDocument(const QString& AId) override;
    bool DocumentExists(const QString& AId) override { return FModel->Store().Exists(AId); }
    void CloneFiles(const QString& AOrigin, const QString& ADestiny) override;
    void SetNewSerialNumber(THeaderOrm& ADocument, const QString& ASeries) override;
    std::unique_ptr<TDocumentLinesEditing> NewLinesEditing(THeaderOrm& ADocument) override;
    std::vector<TConversionCommand> ConversionCommands() override;

    TDocumentView* NewView() const override;
    QString Caption() const override;
    void RegisterHeader() override;
    void SetKindTexts() override;
    void FillCard(TDocumentCard& ACard, const THeaderOrm& ADocument) const override;
    void FillLine(TDocumentLineRow& ARow, const TCustomOrm& ALine) const override;
    QStringList LineHeadings() const override;
    void HeaderShown(const THeaderOrm* ADocument) override;
    void NewStarted() override;
    QWidget* PartyEditor() const override;
    QWidget* ReferencedFocus() const override;
    QWidget* NumberEditor() const override;
    QWidget* SeriesButton() const override;
    QString CodeLabel() const override;
    bool HasOrderPanel() const override { return true; }
    TOrderByParty OrderParty() const override;
    QList<TOrderMark> OrderMarks() const override;
    QString DateColumn() const override { return Kind().DateColumn(); }
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    QLineEdit* AddGeneralEdit(const QString& ALabel, const QString& AField, TMode AMode = TMode::fmEdit);
    QPushButton* AddAgentButton(QWidget* AParent, const QString& AName);
    void BuildGeneral();
    void BuildEconomic();
    void DefineLookups();
    std::unique_ptr<TCustomOrm> FindAgent(const QString& ACode) const;
    void OpenLineWindow(TLineFormAction AAction, int ALine);
    void OpenCustomerPicker(const QString& ACode);

    std::unique_ptr<TSettlCommissionsModel> FModel;
    std::unique_ptr<TPartyLookups> FLookups;
    std::unique_ptr<TLinSettlCommissionsController> FLineWindow;
    QList<QWidget*> FDropTargets;
};

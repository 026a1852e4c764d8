#pragma once

#include "ControllerCustomDocuments.h"
#include "ModelRemittancesSls.h"

#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

// The sales remittances' screen on the document screen: the number typed by the user
// (read-only once stored), the date, the enterprise bank account chosen through its
// picker or its combos, the two amounts, and the lines: the receivables brought in
// through the picker of those in no remittance, taken out with a line's delete button.
// Opened by the name "TRemittancesSlsController".
class TRemittancesSlsController : public TCustomDocumentsController {
    Q_OBJECT

public:
    explicit TRemittancesSlsController(TSetup& ASetup);
    ~TRemittancesSlsController() override;

    TRemittancesSlsModel& Model() const { return *FModel; }
    TRemittanceSlsOrm* EditedRemittance() const;
    // The state new and cloned remittances take: the workflow's initial one, else
    // IN_COURSE; empty when that state does not exist.
    QString InitialState() const;
    // The IBAN as the list shows it: from 6 characters on, "..." and its characters 7 to
    // 10; a shorter one whole.
    static QString ShortIban(const QString& AIban);

    QLineEdit* EditID_REM_SLS = nullptr;
    QLineEdit* EditDTE_REM_SLS = nullptr;
    QComboBox* ComboBoxCD_BANK = nullptr;
    QComboBox* ComboBoxDS_BANK = nullptr;
    QPushButton* BtnListBanks = nullptr;
    QLineEdit* EditIBAN = nullptr;
    QLineEdit* EditSWIFT = nullptr;
    QLineEdit* EditIMP_REMITTANCE = nullptr;
    QLineEdit* EditIMP_FINAL = nullptr;
    QPushButton* BtnGetEventCollection = nullptr;

    void OnClick_ListBanks();
    // The bank's code, name, SWIFT and IBAN into the edited remittance.
    void SetBank(const TCustomOrm& ABank);
    // Only the code, as chosen in a combo; empty clears it.
    void SetBankCode(const QString& ACode);
    void OnClick_GetEventCollection();
    // A bank account dropped on a bank combo while editing: as the picker sets it.
    void BankDropped(const QString& ACode);

protected:
    std::unique_ptr<THeaderOrm> NewDocument() const override;
    TCustomDocumentsModel& DocumentModel() const override { return *FModel; }
    TQuery& SearchList(const QString& AText) override;
    QList<TDocumentColumn> ListColumns() const override;
    void LoadDocument(const QString& AId, THeaderOrm& ADocument) override;
    void LoadLines(const QString& AId, THeaderOrm& ADocument) override;
    void SetDefaultValues(THeaderOrm& ADocument) override;
    bool BusinessRulesValidate(THeaderOrm&) override { return true; }
    QString SaveDocument(THeaderOrm& ADocument, bool AIsNew, bool ASeriesChanged) override;
    void DeleteDocument(const QString& AId) override;
    bool DocumentExists(const QString& AId) override;
    QString ReferencingTable(const QString&) override { return {}; }
    void CloneTaken(THeaderOrm& ADocument) override;
    // The files are copied inside the saving transaction.
    void CloneFiles(const QString&, const QString&) override {}
    void SetNewSerialNumber(THeaderOrm&, const QString&) override {}
    std::unique_ptr<TDocumentLinesEditing> NewLinesEditing(THeaderOrm& ADocument) override;

    QString Caption() const override;
    void RegisterHeader() override;
    void SetKindTexts() override;
    void FillCard(TDocumentCard& ACard, const THeaderOrm& ADocument) const override;
    void FillLine(TDocumentLineRow& ARow, const TCustomOrm& ALine) const override;
    QStringList LineHeadings() const override;
    void HeaderShown(const THeaderOrm* ADocument) override;
    void EditEnded() override { FCloneOrigin.reset(); }
    void NewStarted() override;
    QWidget* NumberEditor() const override;
    QString CodeLabel() const override;
    bool HasOrderPanel() const override { return true; }
    TOrderByParty OrderParty() const override;
    QList<TOrderMark> OrderMarks() const override;
    QString DateColumn() const override;
    // The saved layout names the number's order "NM_REM_SLS".
    void ApplyViewLayout(TCustomViewLayout& ALayout) override;
    void SaveViewLayout(TCustomViewLayout& ALayout) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void OnClick_New() override;

private:
    void FillBankCombos();

    std::unique_ptr<TRemittancesSlsModel> FModel;
    std::optional<qint64> FCloneOrigin; // the remittance a clone is made from
};

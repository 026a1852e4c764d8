#pragma once

#include "Corvelan.AttachedFiles.h"
#include "ModelMasterData.h"
#include "ORMTransport.h"

// The carriers of the enterprise (TRANSPORTS) with their currency's name, the currency
// list of the screen and the attached files of a carrier. A code in use by a document,
// a party or a shipment, or by a file of the carrier, is kept on Modify; only the first
// refuses a delete, which removes the carrier's files with it.
class TTransportsModel : public TMasterDataModel {
public:
    TTransportsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TTransportsModel() override;

    void DoInitialize() override;
    void InitializeReports() override;
    void FinalizeReports() { CustomFinalizeReports(); }

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    std::unique_ptr<TTransportOrm> GetCurrent() const;
    // The carrier and its files in one transaction: a failure leaves both.
    void Delete(TCustomOrm& ARecord) override;

    TQuery& Currencies() const { return *FCurrencies; }
    // Reopened at the first row, with the currencies added meanwhile.
    void RefreshCurrencies();

    // The stored files of a carrier.
    TAttachedFiles FilesOf(const QString& ACode) const;

protected:
    TMasterFailureTexts FailureTexts() const override { return StandardFailureTexts(); }

private:
    std::unique_ptr<TQuery> FCurrencies;
};

// Hands the carriers' list query to the registry of list queries ("TRANSPORTS").
void RegisterTransportsListQuery();

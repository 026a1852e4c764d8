#pragma once

#include "ModelMasterData.h"
#include "ORMTax.h"

#include <QDateTime>

// The taxes of the enterprise (table TAXES), keyed by a one-character code; the
// tax lookup of the document lines.
class TTaxesModel : public TMasterDataModel {
public:
    TTaxesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    void DoInitialize() override;
    void InitializeReports() override;

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // SPECIAL = "N".
    void SetDefaultValues(TCustomOrm& ARecord) override;

    std::unique_ptr<TTaxOrm> GetCurrent() const;
    // The tax of that code, whatever the date; a code no row has (empty included)
    // gives an empty record: null code, zero percentages. Owned by the caller.
    std::unique_ptr<TTaxOrm> GetTaxRow(const QDateTime& ADate, const QString& ACode) const;

protected:
    TMasterFailureTexts FailureTexts() const override;
};

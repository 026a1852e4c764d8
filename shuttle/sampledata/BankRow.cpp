#include "BankRow.h"

TBankRow::TBankRow(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TBankRow::Initialize() {
    TMemDataSet& data = DataSet();
    auto text = [&](const char* name, int size, bool required) {
        TOrmField& field = CreateWideStringField(data, QLatin1String(name), size, required);
        RegisterField(field);
        return &field;
    };
    FCD_BANK = text("CD_BANK", 12, true);
    FDS_BANK = text("DS_BANK", 100, true);
    FSWIFT = text("SWIFT", 12, false);
    FIBAN = text("IBAN", 40, false);
    data.CreateDataSet();
}

std::unique_ptr<TBankRow> TBankRow::Clone() const {
    return CloneOrm(*this);
}

QString TBankRow::GetVersion() const {
    return QStringLiteral("Construcción manual");
}

#include "PersonRow.h"

TPersonRow::TPersonRow(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TPersonRow::Initialize() {
    TMemDataSet& data = DataSet();
    auto text = [&](const char* name, int size, bool required) {
        TOrmField& field = CreateStringField(data, QLatin1String(name), size, required);
        RegisterField(field);
        return &field;
    };
    FDS_PERSON = text("DS_PERSON", 50, true);
    FDS_BUSINESS = text("DS_BUSINESS", 15, false);
    FID_FISCAL = text("ID_FISCAL", 50, true);
    FCD_PERSON = text("CD_PERSON", 50, true);
    FADDRESS_1 = text("ADDRESS_1", 50, true);
    FADDRESS_2 = text("ADDRESS_2", 50, false);
    FCITY = text("CITY", 50, true);
    FPROVINCE = text("PROVINCE", 50, true);
    FPOSTAL_CODE = text("POSTAL_CODE", 50, true);
    FCOUNTRY = text("COUNTRY", 50, true);
    FPHONE_1 = text("PHONE_1", 50, true);
    FPHONE_2 = text("PHONE_2", 50, true);
    FEMAIL = text("EMAIL", 50, true);
    data.CreateDataSet();
}

std::unique_ptr<TPersonRow> TPersonRow::Clone() const {
    return CloneOrm(*this);
}

QString TPersonRow::GetVersion() const {
    return QStringLiteral("Construcción manual");
}

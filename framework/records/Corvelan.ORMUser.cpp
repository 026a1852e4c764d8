#include "Corvelan.ORMUser.h"

TUserOrm::TUserOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TUserOrm::Initialize() {
    TMemDataSet& data = DataSet();
    auto text = [&](const char* name, int size, bool required) {
        TOrmField& field = CreateWideStringField(data, QLatin1String(name), size, required);
        RegisterField(field);
        return &field;
    };
    FCD_USER = text("CD_USER", CD_USER_Size, true);
    FDS_USER = text("DS_USER", 80, false);
    FTHE_PASSWORD = text("THE_PASSWORD", 40, true);
    FRESET_PWD_NT = text("RESET_PWD_NT", 1, false);
    FCONFIGURATOR = text("CONFIGURATOR", 1, true);
    FACCESS_COUNTER = &CreateIntegerField(data, QStringLiteral("ACCESS_COUNTER"), 0, false);
    RegisterField(*FACCESS_COUNTER);
    data.CreateDataSet();
}

std::unique_ptr<TUserOrm> TUserOrm::Clone() const {
    auto clone = std::make_unique<TUserOrm>(DisplayFormats());
    clone->Edit();
    clone->CopyNonNullValuesFrom(*this, true);
    clone->Post();
    return clone;
}

void TUserOrm::Assign(const TUserOrm& AUser) {
    Edit();
    CopyNonNullValuesFrom(AUser, false);
    Post();
}

void TUserOrm::Clear() {
    TCustomOrm::Clear();
}

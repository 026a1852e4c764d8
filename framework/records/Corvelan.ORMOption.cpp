#include "Corvelan.ORMOption.h"

TOptionOrm::TOptionOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TOptionOrm::Initialize() {
    TMemDataSet& data = DataSet();
    auto text = [&](const char* name, int size) {
        TOrmField& field = CreateWideStringField(data, QLatin1String(name), size, true);
        RegisterField(field);
        return &field;
    };
    FAPPLICATION = text("APPLICATION", 15);
    FCD_PROFILE = text("CD_PROFILE", 15);
    FCD_OPTION = text("CD_OPTION", 52);
    FCD_PARENT = text("CD_PARENT", 52);
    FDISPOSITION = &CreateIntegerField(data, QStringLiteral("DISPOSITION"), 0, true);
    RegisterField(*FDISPOSITION);
    FDS_OPTION = text("DS_OPTION", 100);
    FIS_ENABLED = text("IS_ENABLED", 1);
    FIS_VISIBLE = text("IS_VISIBLE", 1);
    data.CreateDataSet();
}

std::unique_ptr<TOptionOrm> TOptionOrm::Clone() const {
    auto clone = std::make_unique<TOptionOrm>(DisplayFormats());
    clone->Edit();
    clone->CopyNonNullValuesFrom(*this, true);
    // A record still being edited gives a clone in edit state, so a missing value
    // does not fail the copy.
    if (State() == dsBrowse) clone->Post();
    clone->TagString = TagString;
    for (const auto& child : Options)
        clone->Options.push_back(child->Clone());
    return clone;
}

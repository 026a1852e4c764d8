#include "ORMIssueReporting.h"

namespace {
constexpr int ColumnSize = 250;
}

TIssueReportingOrm::TIssueReportingOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TIssueReportingOrm::Initialize() {
    TMemDataSet& data = DataSet();
    auto text = [&](const char* name) {
        TOrmField& field = CreateWideStringField(data, QLatin1String(name), ColumnSize, false);
        RegisterField(field);
        return &field;
    };
    // The message is kept whole: it is what the user reads and sends, and nothing stores it.
    FMESSAGE = &CreateWideMemoField(data, QStringLiteral("MESSAGE"), 0, false);
    RegisterField(*FMESSAGE);
    FQUALIFIEDCLASSNAME = text("QUALIFIEDCLASSNAME");
    FCLASSNAME = text("CLASSNAME");
    FUNITNAME = text("UNITNAME");
    FUNITSCOPE = text("UNITSCOPE");
    FSENDER_CLASSNAME = text("SENDER_CLASSNAME");
    FSENDER_UNITNAME = text("SENDER_UNITNAME");
    data.CreateDataSet();
}

std::unique_ptr<TIssueReportingOrm> TIssueReportingOrm::Clone() const {
    auto clone = std::make_unique<TIssueReportingOrm>(DisplayFormats());
    clone->Edit();
    clone->CopyNonNullValuesFrom(*this, true);
    clone->Post();
    return clone;
}

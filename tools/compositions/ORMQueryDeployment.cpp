#include "ORMQueryDeployment.h"

namespace {

TOrmColumn Text(const char* name, int size, bool required = false) {
    return {QString::fromLatin1(name), ftWideString, size, required};
}

TOrmColumn Flag(const char* name) {
    return Text(name, 1);
}

} // namespace

TQueryDeploymentSearchOrm::TQueryDeploymentSearchOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TQueryDeploymentSearchOrm::Initialize() {
    DeclareColumns({Flag("NOT_CD_PARENT"), Text("CD_PARENT", 18), Text("DS_PARENT", 100),
                    Flag("NOT_CD_COMPONENT"), Text("FORMULA_CD_COMPONENT", 150), Flag("WITHOUT_CD_COMPONENT"),
                    Text("FORMULA_QTY_QUANTITY", 150), Text("DS_COMPONENT", 100), Flag("NOT_FORMULA_DIM_X"),
                    Text("FORMULA_DIM_X", 100), Flag("NOT_FORMULA_DIM_Y"), Text("FORMULA_DIM_Y", 100),
                    Flag("NOT_FORMULA_DIM_Z"), Text("FORMULA_DIM_Z", 150)});
}

TQueryDeploymentOrm::TQueryDeploymentOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TQueryDeploymentOrm::Initialize() {
    DeclareColumns({Text("CD_PARENT", 18, true),
                    {QStringLiteral("NM_COMPONENT"), ftInteger, 0, false},
                    Text("DS_PARENT", 100),
                    Text("FORMULA_CD_COMPONENT", 150),
                    Text("CD_COMPONENT", 18),
                    Text("DS_COMPONENT", 100),
                    Text("FORMULA_QTY_QUANTITY", 150),
                    {QStringLiteral("QUANTITY"), ftFMTBcd, 4, false},
                    Text("FORMULA_DIM_X", 150),
                    {QStringLiteral("DIM_X"), ftInteger, 0, false},
                    Text("FORMULA_DIM_Y", 150),
                    {QStringLiteral("DIM_Y"), ftInteger, 0, false},
                    Text("FORMULA_DIM_Z", 150),
                    {QStringLiteral("DIM_Z"), ftInteger, 0, false}});
}

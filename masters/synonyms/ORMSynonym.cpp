#include "ORMSynonym.h"

TSynonymOrm::TSynonymOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TSynonymOrm::Initialize() {
    DeclareColumns({{QStringLiteral("FIELD_NAME"), ftWideString, 40, true},
                    {QStringLiteral("SYNONYM_NAME"), ftWideString, 40, true},
                    {QStringLiteral("SYNONYM_TWO"), ftWideString, 40, false}});
    FFIELD_NAME = &Field(QStringLiteral("FIELD_NAME"));
    FSYNONYM_NAME = &Field(QStringLiteral("SYNONYM_NAME"));
    FSYNONYM_TWO = &Field(QStringLiteral("SYNONYM_TWO"));
}

#include "ORMDrawableType.h"

TDrawableTypeOrm::TDrawableTypeOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TDrawableTypeOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_USER"), ftWideString, 12, true},
                    {QStringLiteral("CD_CSG_OBJECT"), ftWideString, 2, true},
                    {QStringLiteral("DRAWABLE"), ftWideString, 1, true}});
    FCD_USER = &Field(QStringLiteral("CD_USER"));
    FCD_CSG_OBJECT = &Field(QStringLiteral("CD_CSG_OBJECT"));
    FDRAWABLE = &Field(QStringLiteral("DRAWABLE"));
}

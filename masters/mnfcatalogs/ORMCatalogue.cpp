#include "ORMCatalogue.h"

TCatalogueOrm::TCatalogueOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TCatalogueOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_CATALOGUE"), ftWideString, 10, true},
                    {QStringLiteral("DS_CATALOGUE"), ftWideString, 100, true}});
    FCD_CATALOGUE = &Field(QStringLiteral("CD_CATALOGUE"));
    FDS_CATALOGUE = &Field(QStringLiteral("DS_CATALOGUE"));
}

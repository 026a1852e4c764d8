#include "ORMCodeCatalogue.h"

void TCodeCatalogueOrm::Initialize() {
    DeclareColumns(
        {{FMember.KeyField, ftWideString, FMember.KeyWidth, true},
         {FMember.DescriptionField, ftWideString, FMember.DescriptionWidth, FMember.DescriptionRequired}});
    FCode = &Field(FMember.KeyField);
    FDescription = &Field(FMember.DescriptionField);
}

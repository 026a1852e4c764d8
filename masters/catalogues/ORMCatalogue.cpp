#include "ORMCatalogue.h"

void TCatalogueOrm::Initialize() {
    DeclareColumns(
        {{FMember.KeyField, ftWideString, FMember.KeyWidth, true},
         {FMember.DescriptionField, ftWideString, FMember.DescriptionWidth, FMember.DescriptionRequired}});
    FCode = &Field(FMember.KeyField);
    FDescription = &Field(FMember.DescriptionField);
}

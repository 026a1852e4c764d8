#include "ORMWarning.h"

TWarningOrm::TWarningOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TWarningOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_WARNING"), ftWideString, 8, true},
                    {QStringLiteral("DS_WARNING"), ftWideString, 150, true},
                    {QStringLiteral("COLOR_PATTERN"), ftInteger, 0, true},
                    {QStringLiteral("WARN_SOUND"), ftBlob, 0, false}});
    FCD_WARNING = &Field(QStringLiteral("CD_WARNING"));
    FDS_WARNING = &Field(QStringLiteral("DS_WARNING"));
    FCOLOR_PATTERN = &Field(QStringLiteral("COLOR_PATTERN"));
    FWARN_SOUND = &Field(QStringLiteral("WARN_SOUND"));
}

#include "FilterReportCommissionsRow.h"

TFilterReportCommissionsRow::TFilterReportCommissionsRow(const TDisplayFormats& AFormats)
    : TCustomOrm(AFormats) {
    Construct();
}

void TFilterReportCommissionsRow::Initialize() {
    DeclareColumns({{QStringLiteral("DATE_SINCE"), ftTimeStamp, 0},
                    {QStringLiteral("DATE_UNTIL"), ftTimeStamp, 0},
                    {QStringLiteral("PRINT_DATE"), ftTimeStamp, 0},
                    {QStringLiteral("AGENTS_OR_GROUPS"), ftWideString, 1},
                    {QStringLiteral("AGENT_SINCE"), ftWideString, 10},
                    {QStringLiteral("AGENT_UNTIL"), ftWideString, 10},
                    {QStringLiteral("GROUP_SINCE"), ftWideString, 10},
                    {QStringLiteral("CD_SERIES"), ftWideString, 3},
                    {QStringLiteral("CD_DOC_STATE"), ftWideString, 15},
                    {QStringLiteral("GROUP_UNTIL"), ftWideString, 10}});
}

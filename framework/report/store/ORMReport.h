#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// A report template of an enterprise: one row of REPORTS.
class TReportOrm final : public TCustomOrm {
public:
    explicit TReportOrm(const TDisplayFormats& formats);

    // A new record with the same formats and values; the caller owns it.
    std::unique_ptr<TReportOrm> Clone() const;
    // Whether the row holds a template (REPORT is not null).
    bool HasTemplate() const { return !FREPORT->IsNull(); }
    // The language the template names ("es", "en"); empty for none.
    QString TemplateLanguage() const;

    TOrmField* FCD_REPORTGROUP = nullptr;
    TOrmField* FCD_REPORT = nullptr;
    TOrmField* FDS_REPORT = nullptr;
    TOrmField* FVERSION = nullptr;
    TOrmField* FORDER_POSITION = nullptr;
    TOrmField* FDTT_MODIFY = nullptr;
    TOrmField* FCD_USER = nullptr;
    TOrmField* FREPORT = nullptr;

protected:
    void Initialize() override;
};

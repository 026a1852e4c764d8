#pragma once

#include "DB_RecordColumns.h"

#include <QStringList>

#include <memory>

// A row of the enterprise database's CONFIG_USER: a user's language, outgoing mail
// account, default series and print settings per document kind. In memory the SMTP
// password is always the clear value; the model protects it in the table.
class TConfigUserOrm final : public TCustomOrm {
public:
    explicit TConfigUserOrm(const TDisplayFormats& formats);

    std::unique_ptr<TConfigUserOrm> Clone() const;
    // A fresh record takes every value of another of the table.
    using TCustomOrm::TakeValuesOf;
    // The columns of CONFIG_USER but the active catalogue, the language behind the user.
    static const TRecordColumns& Columns();
    // The ten document kinds in the order of the print settings.
    static const QStringList& PrintKinds();

    TOrmField* FCD_CONFIG_USER = nullptr;
    TOrmField* FDTT_MODIFY = nullptr;
    TOrmField* FCD_USER = nullptr;
    TOrmField* FID_LANGUAGE = nullptr;
    TOrmField* FSMTP_PASSWORD = nullptr;
    TOrmField* FSMTP_CHECKED = nullptr;

protected:
    void Initialize() override;
};

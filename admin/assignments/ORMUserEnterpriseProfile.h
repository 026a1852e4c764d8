#pragma once

#include "DB_RecordColumns.h"

#include <memory>
#include <vector>

// A row of the system database's USER_ENTERPRISES_PROFILES: the profile a user
// holds in an enterprise of an application.
class TUserEnterpriseProfileOrm final : public TCustomOrm {
public:
    explicit TUserEnterpriseProfileOrm(const TDisplayFormats& formats);
    // A record holding the four values, posted.
    static std::unique_ptr<TUserEnterpriseProfileOrm> Of(const TDisplayFormats& formats,
                                                         const QString& AApplication, const QString& AUser,
                                                         const QString& AProfile, const QString& AEnterprise);

    std::unique_ptr<TUserEnterpriseProfileOrm> Clone() const;
    // The four columns of USER_ENTERPRISES_PROFILES, the application first.
    static const TRecordColumns& Columns();

    TOrmField* FAPPLICATION = nullptr;
    TOrmField* FCD_USER = nullptr;
    TOrmField* FCD_PROFILE = nullptr;
    TOrmField* FCD_ENTERPRISE = nullptr;

protected:
    void Initialize() override;
};

using TUserEnterpriseProfileList = std::vector<std::unique_ptr<TUserEnterpriseProfileOrm>>;

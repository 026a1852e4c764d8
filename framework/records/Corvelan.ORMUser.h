#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// A row of the system database's USERS table; the pattern every entity record follows.
class TUserOrm final : public TCustomOrm {
public:
    explicit TUserOrm(const TDisplayFormats& formats);

    std::unique_ptr<TUserOrm> Clone() const;
    // Takes every non-null value of `AUser`; a null there keeps the value here.
    void Assign(const TUserOrm& AUser);
    void Clear() override;
    static QString GetOrmVersion() { return QStringLiteral("5.08"); }
    // Characters of the user code column.
    static constexpr int CD_USER_Size = 12;

    TOrmField* FCD_USER = nullptr;
    TOrmField* FDS_USER = nullptr;
    TOrmField* FTHE_PASSWORD = nullptr;
    TOrmField* FRESET_PWD_NT = nullptr;
    TOrmField* FCONFIGURATOR = nullptr;
    TOrmField* FACCESS_COUNTER = nullptr;

protected:
    void Initialize() override;
};

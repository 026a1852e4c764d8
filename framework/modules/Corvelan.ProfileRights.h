#pragma once

#include "Corvelan.Modes.h"
#include "Corvelan.ORMOption.h"
#include "Corvelan.ProfileOptions.h"
#include "Corvelan.Services.h"

#include <QString>

#include <memory>

// The option rights of the logged user's profile, as screens ask for them. Until a profile
// is given every option is missing, so every right is refused.
class TProfileRights : public TReplaceable<TProfileRights> {
public:
    virtual ~TProfileRights() = default;

    // fmHidden for an option the profile lacks; the caller's default when it is enabled and
    // visible; fmReadOnly when only visible; fmHidden otherwise.
    virtual TMode GetOptionStatus(const QString& AOption, TMode ADefault) const = 0;
    // Whether a right is granted: the status with the default fmView is fmView.
    bool IsAllowed(const QString& AOption) const {
        return GetOptionStatus(AOption, TMode::fmView) == TMode::fmView;
    }

    static std::shared_ptr<TProfileRights> CreateSystem();
};

// The rights of a profile's option tree (an option found first depth first, by exact code).
class TProfileOptionRights final : public TProfileRights {
public:
    explicit TProfileOptionRights(TOptionList AProfile = {}) : FProfile(std::move(AProfile)) {}
    TMode GetOptionStatus(const QString& AOption, TMode ADefault) const override {
        return ::GetOptionStatus(FProfile, AOption, ADefault);
    }

private:
    TOptionList FProfile;
};

// The rights as the running configuration answers them after login.
class TProfileFunctionRights final : public TProfileRights {
public:
    explicit TProfileFunctionRights(TOptionStatusFunc AStatus) : FStatus(std::move(AStatus)) {}
    TMode GetOptionStatus(const QString& AOption, TMode ADefault) const override {
        return FStatus ? FStatus(AOption, ADefault) : TMode::fmHidden;
    }

private:
    TOptionStatusFunc FStatus;
};

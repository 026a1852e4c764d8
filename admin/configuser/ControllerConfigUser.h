#pragma once

#include "Corvelan.Setup.h"
#include "ModelConfigUser.h"

class TSendMailController;

// The logged user's configuration for other code, without a window: the start of
// work in an enterprise makes sure the user has a row and keeps the one in force.
class TConfigUserController {
public:
    explicit TConfigUserController(TSetup& ASetup);

    void CheckUserInDB();
    void CheckConfigUserExist();
    // The logged user's row in force (or the defaults); the caller owns it.
    std::unique_ptr<TConfigUserOrm> GetCurrentConfigUser();

    TConfigUserModel& Model() { return FModel; }

private:
    TSetup& FSetup;
    TConfigUserModel FModel;
};

// The test mail of a user's mail settings: it goes from the sender to himself (copy
// to MAIL_CC) through the record's server, and lists the settings it was sent with.
namespace ConfigUserTestMail {

// The 30 lines, each ended by CR LF; the product's web domain is the installation
// setting "Mail/WebDomain".
QString Body(const TConfigUserOrm& AConfigUser);
// Fills the mail's addresses, texts and server; TLS and attachments stay unset.
void Prepare(TSendMailController& AMail, const TConfigUserOrm& AConfigUser);

} // namespace ConfigUserTestMail

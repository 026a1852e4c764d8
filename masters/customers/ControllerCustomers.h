#pragma once

#include "ControllerTradeParty.h"
#include "IntlCustomers.h"
#include "ModelCustomers.h"
#include "ViewCustomers.h"

#include <array>
#include <memory>
#include <vector>

// The customer screen: the trade-party frame over TCustomersModel with its thirteen
// lookups, the free fields configured for customers, the extra addresses (read only)
// and the script button. Constructed without a window it answers GetCustomer. Opened
// by the name "TCustomersController".
class TCustomersController : public TTradePartyController {
    Q_OBJECT

public:
    explicit TCustomersController(TSetup& ASetup);
    ~TCustomersController() override;

    // The customer of exactly that code, owned by the caller; a record with a null code
    // when no customer has it.
    std::unique_ptr<TCustomerOrm> GetCustomer(const QString& ACode);
    // Pushes a stored customer into its subaccount of the older accounting and stores the
    // subaccount's code in the customer's row; returns that code. The caller keeps the record.
    QString SyncronizeWithAccounting(const TCustomerOrm& ACustomer);

    TCustomersView* CustomersView() const { return static_cast<TCustomersView*>(View()); }
    TCustomersModel& Model() const { return *FModel; }
    // Per free field 1 to 10: shown, and its label.
    bool FreeFieldEnabled(int ANumber) const { return FFreeFields[ANumber - 1].first; }

protected:
    TPartyModel& PartyModel() const override { return *FModel; }
    TTradePartyView* CreateTradeView() override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QStringList GridHeaders() const override;
    std::unique_ptr<TCustomOrm> NewParty() const override;
    void SetDefaults(TCustomOrm& AParty) const override;
    std::unique_ptr<TCustomOrm> CurrentParty() const override;
    void Shown(const TCustomOrm* AParty) override;
    QString PushParty(const TCustomOrm& AEdited) override;
    QString LookupRefusal(const TPartyLookupDef& ADef, const QString& ACode,
                          const TCustomOrm* APicked) override;

private:
    // Runs "begin ShowMessage(locCliente); end." with locCliente the code box's text.
    void OnClick_BtnExecuteScript();
    void RefreshAddresses(const QString& ACode);
    void FillAddressTypes();
    // The details of the extra address of the grid's row; empty boxes for none.
    void ShowAddress(int ARow);

    std::unique_ptr<TCustomersModel> FModel;
    TIntlCustomers FIntlCustomers;
    std::array<TPartyFreeField, 10> FFreeFields;
    std::vector<std::unique_ptr<TCustAddressOrm>> FAddresses;
};

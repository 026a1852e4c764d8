#pragma once

#include "ControllerTradeParty.h"
#include "IntlSuppliers.h"
#include "ModelSuppliers.h"
#include "ViewSuppliers.h"

#include <array>
#include <memory>

// The supplier screen: the trade-party frame over TSuppliersModel with its twelve
// lookups (any agent; no schema for sales only from the picker) and the free fields
// configured for suppliers. Its reports are designed through the application's
// report-design command, not a button of its own. Opened by the name "TSuppliersController".
class TSuppliersController : public TTradePartyController {
    Q_OBJECT

public:
    explicit TSuppliersController(TSetup& ASetup);
    ~TSuppliersController() override;

    // Pushes a stored supplier into its subaccount of the older accounting and stores the
    // subaccount's code in the supplier's row; returns that code. The caller keeps the record.
    QString SyncronizeWithAccounting(const TSupplierOrm& ASupplier);

    TSuppliersView* SuppliersView() const { return static_cast<TSuppliersView*>(View()); }
    TSuppliersModel& Model() const { return *FModel; }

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
    QString PushParty(const TCustomOrm& AEdited) override;
    QString LookupRefusal(const TPartyLookupDef& ADef, const QString& ACode,
                          const TCustomOrm* APicked) override;
    // Once shown, the screen takes the application's report-design command.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    bool FTookDesignCommand = false;
    std::unique_ptr<TSuppliersModel> FModel;
    TIntlSuppliers FIntlSuppliers;
    std::array<TPartyFreeField, 10> FFreeFields;
};

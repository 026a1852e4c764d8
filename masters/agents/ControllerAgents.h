#pragma once

#include "ControllerParty.h"
#include "IntlAgents.h"
#include "ModelAgents.h"
#include "ViewAgents.h"

#include <QSet>

#include <array>
#include <memory>

// The agents screen: the party frame over TAgentsModel with the category, contract
// type, payment form and currency lookups, the special commissions per customer (stored
// with the agent in one transaction), the free fields configured for agents and the
// attached files. Constructed without a window it answers GetDS_AGENT. Opened by the
// name "TAgentsController".
class TAgentsController : public TPartyController {
    Q_OBJECT

public:
    explicit TAgentsController(TSetup& ASetup);
    ~TAgentsController() override;

    // The active agents of the lowest and the highest code, owned by the caller; empty
    // records when none is active.
    static void FirstAndLast(TSetup& ASetup, std::unique_ptr<TAgentOrm>& AFirst,
                             std::unique_ptr<TAgentOrm>& ALast);
    QString GetDS_AGENT(const QString& ACode) const { return FModel->GetDS_AGENT(ACode); }

    TAgentsView* AgentsView() const { return static_cast<TAgentsView*>(View()); }
    TAgentsModel& Model() const { return *FModel; }
    // The special commissions listed, in list order.
    const TAgentCustFixList& AgentCustFix() const { return FAgentCustFix; }
    bool FreeFieldEnabled(int ANumber) const { return FFreeFields[ANumber - 1].first; }

    // The special-commission tab, as its buttons, drops and typing use it.
    void OnClick_AddAgentCustFix();
    void AddAgentCustFix(const QString& ACustomer);
    void OnClick_DeleteAgentCustFix();
    void OnChange_EditPRC_COMMISSION(int ARow, const QString& AText);
    void OnClick_CommissionsReport();

protected:
    TPartyModel& PartyModel() const override { return *FModel; }
    TPartyView* CreatePartyView() override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QStringList GridHeaders() const override;
    std::unique_ptr<TCustomOrm> NewParty() const override;
    void SetDefaults(TCustomOrm& AParty) const override;
    std::unique_ptr<TCustomOrm> CurrentParty() const override;
    void Shown(const TCustomOrm* AParty) override;
    void ShowExtras(const TCustomOrm* AParty) override;
    void Save(TCustomOrm& AEdited, TCustomOrm* AStored) override;
    void Cloned(const TCustomOrm& AOrigin) override;
    QWidget* CodeEditor() const override;
    QWidget* NameEditor() const override;
    QWidget* GeneralTab() const override;

    void OnClick_New() override;
    void OnClick_Cancel() override;

private:
    void DefineLookups();
    void SetUpSpecialCommissions();
    void SetUpDocuments();
    void LoadAgentCustFix(const QString& AAgent);
    // The list shows FAgentCustFix as it stands.
    void ShowAgentCustFix();
    void ShowAgentCustFixRow(int ARow);
    TAgentCustFixLine AgentCustFixLine(int ARow) const;
    QString EditedCode() const;

    std::unique_ptr<TAgentsModel> FModel;
    TIntlAgents FIntlAgents;
    std::array<TPartyFreeField, 10> FFreeFields;
    TAgentCustFixList FAgentCustFix;
    // Rows added since the list was loaded: marked for deletion they are never written.
    QSet<const TAgentCustFixOrm*> FUnstored;
};

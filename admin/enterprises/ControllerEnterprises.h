#pragma once

#include "ControllerAdminScreen.h"
#include "IntlEnterprises.h"
#include "ORMEnterprise.h"

#include <memory>
#include <vector>

class TEnterprisesModel;
class TEnterprisesView;
class TStyledRow;

// The enterprises screen: every enterprise of every application; changes the code,
// description and flags of one, deletes one with its users' profiles and, when
// asked, its database file; assigns users with a profile through the user-profile
// picker; attaches an existing database of the data folder; and opens the
// new-enterprise wizard through the manager. Opened by the name
// "TEnterprisesController".
//
// Without the data-definition library the button column is hidden, yet its buttons
// keep their mode state, so that their keys still act.
class TEnterprisesController : public TAdminScreenController {
    Q_OBJECT

public:
    enum TState { stBrowsing = 0, stModifying = 1 };
    // The wizard this screen opens by name; while it is not registered its button is disabled.
    static QString WizardClassName() { return QStringLiteral("TWizardCreateInvoicingController"); }

    explicit TEnterprisesController(TSetup& ASetup);
    ~TEnterprisesController() override;

    // The texts are set once, when the window is made: no message changes them.
    void MessageListener(int ASenderID, int AMessageID) override;
    TEnterprisesView* EnterprisesView() const;
    TState State() const { return FState; }
    TEnterprisesModel& Model() const { return *FModel; }

protected:
    TFormModuleView* CreateModuleView() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;
    TDBListModel& ListModel() const override;
    void ReadList() override;
    TCustomOrm* SelectedRecord() override;
    void ShowSelected() override;

    void OnClick_Modify() override;
    void OnClick_Delete() override;
    void OnClick_Accept() override;
    void OnClick_Cancel() override;

    void AssignmentChosen(const TUserEnterpriseProfileOrm& AAssignment) override;
    void IncludeAssignment() override;
    void DeleteAssignment(const TUserEnterpriseProfileOrm& AAssignment) override;
    QString TextSelectAProfile() const override;

private:
    // The look of the list's rows, and its texts for one enterprise.
    static std::unique_ptr<TStyledRow> NewEnterpriseRow();
    void FillEnterpriseRow(TStyledRow& ARow, const TEnterpriseOrm& AEnterprise) const;
    void WireEnterprisesView();
    void SelectCode(const QString& ACode);
    void ShowRecord(const TEnterpriseOrm* AEnterprise);
    void ReadEdits();
    bool ValidateEdited();
    void AskToDeleteFile(const QString& ACode);
    void RunWizard();
    void AttachExisting();
    void AttachFile(const QString& AExtension);
    void AttachServerDatabase();
    void ShowStubMenu();

    std::unique_ptr<TEnterprisesModel> FModel;
    TIntlEnterprises FIntl;
    std::vector<std::unique_ptr<TEnterpriseOrm>> FListItems;
    std::unique_ptr<TEnterpriseOrm> FShowItem;
    std::unique_ptr<TEnterpriseOrm> FEditItem;
    TState FState = stBrowsing;
    // The column the list is ordered by.
    const QString FOrderFieldName = QStringLiteral("CD_ENTERPRISE");
};

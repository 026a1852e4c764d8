#pragma once

#include "Corvelan.AppModules.h"
#include "Corvelan.ModuleController.h"
#include "IntlListEnterpriseProfiles.h"
#include "ORMUserEnterpriseProfile.h"

#include <memory>

class TAssignmentOffersModel;
class TListEnterpriseProfilesModel;
class TListUserProfilesModel;
class TListProfilesView;
class QTreeWidget;
class QTreeWidgetItem;

// The look of a row of an assignment list: its style, and the element that shows
// the enterprise or the user beside the profile's "textCD_PROFILE".
struct TAssignmentRowStyle {
    QString Style;
    QString FirstElement;
    QString (*FirstText)(const TUserEnterpriseProfileOrm&) = nullptr;
};

// Shows AAssignments in the list, one row each in their order, drawn in AStyle; a row's
// text (what typing a first letter finds) is ARowText of its assignment. The list keeps
// referring to AAssignments, which must stay as they are until the next call.
void ShowAssignmentRows(QTreeWidget& ATree, const TAssignmentRowStyle& AStyle,
                        const TUserEnterpriseProfileList& AAssignments,
                        QString (*ARowText)(const TUserEnterpriseProfileOrm&));
// The index in the assignments of a row ShowAssignmentRows made; -1 for none.
int AssignmentRowIndex(const QTreeWidgetItem* AItem);

// An assignment picker: lists the pairs its model offers for one key value and
// hands the chosen one to its opener through the hook, then reads the offers
// again and stays open. It writes nothing. The opener creates it, sets the key
// value, the hook and the result callback, runs it, and frees it when the result
// callback (code 1) reports that the window has closed.
class TListProfilesController : public TViewController {
    Q_OBJECT

public:
    ~TListProfilesController() override;

    void Run() override;
    void SetOnResult(TResultModalEvent Value) { FOnResult = std::move(Value); }
    TListProfilesView* ListView() const;
    // The offers shown, in list order.
    const TUserEnterpriseProfileList& ListItems() const { return FListItems; }
    // Hands the selected pair to the opener and reads the offers again.
    void Include();

protected:
    TListProfilesController(TSetup& ASetup, TAppModule AAppModule);

    virtual TListProfilesView* CreateListView() = 0;
    virtual TAssignmentOffersModel& Model() const = 0;
    // Passes the opener's key value to the model.
    virtual void BindKeyValue() = 0;
    virtual TAssignmentRowStyle RowStyle() const = 0;
    virtual void SetIntlViewTexts() = 0;
    void ViewClosing() override;

private:
    void RefreshList();
    int SelectedIndex() const;

    TUserEnterpriseProfileList FListItems;
    TResultModalEvent FOnResult;
};

// Offers the enterprises (with each profile of their application) where the user
// FCD_USER holds no profile yet.
class TListEnterpriseProfilesController : public TListProfilesController {
    Q_OBJECT

public:
    explicit TListEnterpriseProfilesController(TSetup& ASetup);
    ~TListEnterpriseProfilesController() override;

    // The title starts in English whatever the language; a language change sets it.
    void Run() override;
    void BringToFront() override;
    // Message 2: the texts of the current language.
    void MessageListener(int ASenderID, int AMessageID) override;

    QString FCD_USER;

protected:
    TListProfilesView* CreateListView() override;
    TAssignmentOffersModel& Model() const override;
    void BindKeyValue() override;
    TAssignmentRowStyle RowStyle() const override;
    void SetIntlViewTexts() override;

private:
    std::unique_ptr<TListEnterpriseProfilesModel> FModel;
    TIntlListEnterpriseProfiles FIntl;
};

// Offers the users who are not configurators (with each profile of the
// enterprise's application) without a profile in the enterprise FCD_ENTERPRISE.
// Its texts are the same in every language.
class TListUserProfilesController : public TListProfilesController {
    Q_OBJECT

public:
    explicit TListUserProfilesController(TSetup& ASetup);
    ~TListUserProfilesController() override;

    QString FCD_ENTERPRISE;

protected:
    TListProfilesView* CreateListView() override;
    TAssignmentOffersModel& Model() const override;
    void BindKeyValue() override;
    TAssignmentRowStyle RowStyle() const override;
    void SetIntlViewTexts() override;

private:
    std::unique_ptr<TListUserProfilesModel> FModel;
};

// The enterprise of an assignment as the lists show it: "ENT_01    (INVOICING)".
QString EnterpriseWithApplication(const TUserEnterpriseProfileOrm& AAssignment);
QString UserOfAssignment(const TUserEnterpriseProfileOrm& AAssignment);

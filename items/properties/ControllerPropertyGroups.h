#pragma once

#include "ControllerMasterData.h"
#include "IntlPropertyGroups.h"
#include "ModelPropertyGroups.h"

class TPropertyGroupsView;

// The property groups screen, also the picker of a group for other screens. The
// member list follows the shown group; members are included from the property types
// picker and excluded outside editing, on the stored group.
class TPropertyGroupsController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TPropertyGroupsController(TSetup& ASetup);
    ~TPropertyGroupsController() override;

    TPropertyGroupsModel& Model() const { return static_cast<TPropertyGroupsModel&>(MasterModel()); }
    TPropertyGroupsView* PropertyGroupsView() const;
    int MemberCount() const { return static_cast<int>(FMembers.size()); }
    const TPropertyOrm& Member(int AIndex) const;
    // The member list's row widget filled for a row, as the list draws it.
    TMasterRowWidget& MemberRowWidget(int ARow) const;

    // The picker's answer: the chosen property type becomes a member of the shown group.
    void PropertyTypeChosen(TCustomOrm* ARecord);

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;
    void RecordShown(const TCustomOrm* ARecord) override;
    // A refused store shows in the message line and keeps the edit open.
    void Save(TCustomOrm& AEdited, TEditState AState) override;

    void OnClick_New() override;

private:
    void RebuildMembers(const QString& AGroup);
    void OnClick_Include();
    void OnClick_Exclude();
    void OnClick_Synchronize();

    TIntlPropertyGroups FIntl;
    std::vector<std::unique_ptr<TCustomOrm>> FMembers;
    TMasterListModel* FMemberRows = nullptr;
    TMasterRowDelegate* FMemberDelegate = nullptr;
};

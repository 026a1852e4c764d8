#pragma once

#include "Corvelan.ModuleController.h"
#include "IntlFamilies.h"
#include "ModelFamilies.h"

#include <memory>
#include <vector>

class QTreeWidgetItem;
class TFamiliesView;
class TReportingController;

// The families screen, also the picker of a family at any depth for other screens:
// the tree of families with its moves (marked roots under the selected family, the
// selected family to the root), New, Clone, Modify, Accept, Cancel and Delete with the
// reference checks, the family's property group and the property types it inherits.
class TFamiliesController : public TModelController<TFamiliesModel> {
    Q_OBJECT

public:
    enum class TState { Nothing, Modifying, Inserting };

    explicit TFamiliesController(TSetup& ASetup);
    ~TFamiliesController() override;

    void Locate(const QString& KeyFields, const QVariant& KeyValues, TLocateOptions Options) override;
    bool LocateCode(const QString& ACode);
    void MessageListener(int ASenderID, int AMessageID) override;

    TFamiliesView* FamiliesView() const;
    TState State() const { return FState; }
    TFamilyOrm* ShowItem() const { return FShowItem; }
    TFamilyOrm* EditItem() const { return FEditItem.get(); }
    // Every family of the tree, in the order the tree lists them.
    const std::vector<TFamilyOrm*>& ListItems() const { return FListItems; }
    QTreeWidgetItem* TreeItemOf(const QString& ACode) const;
    int PropertyTypeCount() const { return static_cast<int>(FListProperties.size()); }

    // The context menu's entries on the selected family.
    void InsertMarkedAsChilds();
    void SetSelectedInRoot();
    // The property groups picker's answer.
    void PropertyGroupChosen(TCustomOrm* AGroup);

protected:
    TFormModuleView* CreateModuleView() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;
    void Search(const QString& AText) override;
    TCustomOrm* SelectedRecord() override { return FShowItem; }
    void LinkedWindowGone() override { ForgetLinkedWindow(); }
    void ViewClosing() override;

    void OnClick_New() override;
    void OnClick_Modify() override;
    void OnClick_Delete() override;
    void OnClick_Report() override;
    void OnClick_Accept() override;
    void OnClick_Cancel() override;

private:
    void WireView(TFamiliesView& AView);
    void BuildTree();
    void AddTreeItems(std::vector<std::unique_ptr<TFamilyOrm>>& AFamilies, QTreeWidgetItem* AParent);
    void SelectItem(QTreeWidgetItem* AItem);
    void SelectCode(const QString& ACode);
    void SelectionChanged();
    void RebuildProperties();
    void ShowRecord(const TFamilyOrm* ARecord);
    void ReadEdits(TFamilyOrm& ARecord) const;
    void FillPropertyGroups();
    void SetPropertyGroup(const QString& ACode);
    QString ShownCode() const;
    bool RefuseWhenEmpty();
    void StartEditing(std::unique_ptr<TFamilyOrm> AItem, TState AState, bool ACodeEditable);
    void EndEditing();
    bool ValidateEdited();
    void Save();
    void OnClick_Clone();
    void OnClick_Refresh();
    void OnClick_QuickNew();
    void OnClick_ListPropertyGroups();
    void PropertyGroupCodeChosen(const QString& ACode);
    bool GroupDropped(QEvent* AEvent);
    void OpenReports(std::unique_ptr<TReportingController>& AController, bool ADesign);
    void ContextMenu(const QPoint& APos);
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    TIntlFamilies FIntl;
    TState FState = TState::Nothing;
    std::unique_ptr<TFamilyOrm> FEditItem;
    TFamilyOrm* FShowItem = nullptr;
    QString FOriginalCode;
    TFamiliesModel::TFamilies FRoots;
    std::vector<TFamilyOrm*> FListItems;
    std::vector<std::unique_ptr<TPropertyTypeOrm>> FListProperties;
    std::unique_ptr<TReportingController> FReportList;
    std::unique_ptr<TReportingController> FReportDesign;
};

#pragma once

#include "ModelMasterData.h"
#include "ORMFamily.h"
#include "ORMPropertyType.h"

#include <QStringList>

#include <memory>
#include <vector>

// The family tree (FAMILIES): the roots, the subtrees, the moves of a family under
// another one or to the root, and the property types a family has with those it
// inherits from its ancestors. Stored parent links that form a cycle end every walk
// at the first family seen twice.
class TFamiliesModel : public TMasterDataModel {
public:
    using TFamilies = std::vector<std::unique_ptr<TFamilyOrm>>;

    TFamiliesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TFamiliesModel() override;

    void DoInitialize() override;
    void InitializeReports() override;
    std::unique_ptr<TCustomOrm> NewRecord() const override;
    void SetDefaultValues(TCustomOrm& ARecord) override;

    // The root families in the main query, on its first row.
    void Refresh();
    std::unique_ptr<TFamilyOrm> GetCurrent() const;
    void GetCurrent(TFamilyOrm& ARecord) const;
    bool PreviouslyExists(const QString& ACode) const;

    // Fills AList with the families under AFamily, each with its own subtree.
    void LoadSubFamilies(const TFamilyOrm& AFamily, TFamilies& AList) const;
    // Every root with its subtree, read at once, and then the families no root leads
    // to (parent links in a cycle), each such group once, so that they can be mended.
    TFamilies LoadTree() const;

    // Hangs the child under the parent; false, changing nothing, when the parent is the
    // child or one of its descendants, as read inside the move's own transaction.
    bool AssignParent(const QString& AParent, const QString& AChild);
    void ClearParent(const QString& ACode);
    // Empty for a root or an unknown code.
    QString GetParent(const QString& ACode) const;
    // Parent, grandparent, ... up to the root.
    QStringList GetInheritance(const QString& ACode) const;
    // The property types of the groups of those families, each once, by code; the
    // families are the parameters "prmCD_FAMILY0", "prmCD_FAMILY1", ... in order.
    static QStringList GetUnionQuery(const QStringList& ACodes);

    // The family's own property types and the inherited ones, by code.
    void RefreshAllProperties(const QString& ACode);
    bool PropertyTypesEof() const;
    void NextPropertyType();
    std::unique_ptr<TPropertyTypeOrm> GetCurrentPropertyType() const;

    // Every property group, by code.
    void RefreshPropertyGroups();
    TQuery& PropertyGroups() const { return *FPropertyGroups; }

    void Insert(TCustomOrm& ARecord) override;
    void Update(TCustomOrm& ANew, TCustomOrm& AOld) override;
    void Delete(TCustomOrm& ARecord) override;

protected:
    TMasterFailureTexts FailureTexts() const override;

private:
    QString ParentOf(TQuery& AQuery, const QString& ACode) const;
    QStringList Ancestors(const QString& ACode, bool ALock) const;

    std::unique_ptr<TQuery> FPropertyGroups;
    std::unique_ptr<TQuery> FPropertyTypes;
};

// The free-text search expression of the families on that engine.
QString FamiliesSearchExpression(TDBType ADBType);
// Hands the families' list query to the program's registry.
void RegisterFamiliesListQuery();

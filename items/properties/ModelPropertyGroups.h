#pragma once

#include "ModelMasterData.h"
#include "ORMPropertyGroup.h"

#include <QStringList>

// The property groups (PROPERTY_GROUPS) and their numbered members (PROPERTIES), and
// the item values (ITEM_PROPERTIES) of the items of a group's families. The members
// read are those of the group last located.
class TPropertyGroupsModel : public TMasterDataModel {
public:
    TPropertyGroupsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                         bool AInitialize);
    ~TPropertyGroupsModel() override;

    void DoInitialize() override;
    void InitializeReports() override;
    std::unique_ptr<TCustomOrm> NewRecord() const override;

    // A refused write raises EcvModelInsertImpossible, EcvModelUpdateImpossible or
    // EcvModelDeleteImpossible; a lost row EcvModelRecordNotFound.
    void Insert(TCustomOrm& ARecord) override;
    void Update(TCustomOrm& ANew, TCustomOrm& AOld) override;
    void Delete(TCustomOrm& ARecord) override;

    std::unique_ptr<TPropertyGroupOrm> GetCurrent() const;
    // Makes the group of that code the one whose members are read; false when none has it.
    bool Locate(const QString& ACode);
    // The same for a group known to exist (a row of the list), without asking the database.
    void MoveToGroup(const QString& ACode) { FLocatedGroup = ACode; }
    const QString& LocatedGroup() const { return FLocatedGroup; }

    // The members of the located group, by number.
    void RefreshProperties();
    void NextProperty();
    bool PropertiesEof() const;
    std::unique_ptr<TPropertyOrm> GetCurrentProperty() const;

    bool PropertyTypeExists(const TPropertyOrm& AMember) const;
    // The group's highest member number plus one; 1 for a group without members.
    int GetNextPropertyNum(const QString& AGroup) const;
    // Adds the member's type to its group under the next number, in one transaction
    // holding the group's row; false, storing nothing, when the group has that type.
    bool InsertProperty(const TPropertyOrm& AMember);
    void DeleteProperty(const TPropertyOrm& AMember);

    // The property types of the group's members.
    QStringList GetGroupPropertiesOf(const QString& AGroup) const;
    // The property types of the values of an active item.
    QStringList GetItemPropertiesOf(const QString& AItem) const;
    // Gives each active item whose family names the group a value of every member type
    // it lacks and removes its values of other types; all or nothing.
    void CleanUpItemProperties(const QString& AGroup);
    // A value row of the type for the item: empty when the type allows nulls, else
    // the type's default value. A type that allows no nulls and has no default (a
    // row not written through validation) still gets its row, without a value.
    void InsertItemProperty(const QString& AItem, const QString& APropertyType);
    void DeleteItemProperty(const QString& AItem, const QString& APropertyType);

protected:
    TMasterFailureTexts FailureTexts() const override;

private:
    // The first column of every row, nulls left out.
    QStringList Column(const QStringList& ASQL, const QString& AParam, const QString& AKey, int AWidth) const;

    std::unique_ptr<TQuery> FProperties;
    QString FLocatedGroup;
};

#pragma once

#include "EnterpriseTables.h"
#include "TestTemplates.h"

#include <QVariantMap>

// A whole enterprise database without rows but with the default search definitions of
// the item list, a tax "G" of 21 %, the families F01 and F02, the colours WHT (White) and
// BLK (Black), the item types "STD" (plain), "REQ" (colour required) and "CIC" (colour
// required and ending the code), and the price schemas DEF (default for sales and
// purchases), CUS and PRV.
class ItemsDatabase : public EnterpriseWithoutRowsCopy {
public:
    ItemsDatabase();

    void Add(const QString& table, const QVariantMap& values) { InsertRow(DB(), table, values); }
    // An item of the family with the tax "G"; `values` adds or replaces columns.
    void AddItem(const QString& code, const QVariantMap& values = {});
    void AddPrice(const QString& schema, const QString& item, const QVariant& price);
    void AddProperty(const QString& type, const QString& dataType, int maxLength = 10);
    void AddPropertyValue(const QString& item, const QString& type, const QVariant& value);
    void AddConfigurationRow(const QString& parent, int number);
    QString Value(const QString& sql, const QVariantMap& params = {}) { return Column(sql, params).value(0); }
};

#pragma once

#include "Corvelan.DBTypes.h"
#include "ModelMasterData.h"
#include "ORMPropertyType.h"

// The property types (table PROPERTY_TYPES): listed by a free-text search, validated
// by their data type and stored one row at a time. A failed write raises a plain
// failure with the model's fixed English text.
class TPropertyTypesModel : public TMasterDataModel {
public:
    TPropertyTypesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                        bool AInitialize);

    void DoInitialize() override;
    void InitializeReports() override;

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // Numeric, Allow Null "Y", maximum length 18, With Sign "Y".
    void SetDefaultValues(TCustomOrm& ARecord) override;
    // Forces the columns the data type fixes (kept whatever follows), then checks the
    // value range of numbers, the default value of a type without nulls and the code.
    bool BusinessRulesValidate(TCustomOrm& ARecord) override;

    std::unique_ptr<TPropertyTypeOrm> GetCurrent() const;
    void GetCurrent(TPropertyTypeOrm& ARecord) const;
    // The type of that code, or null.
    std::unique_ptr<TPropertyTypeOrm> Find(const QString& ACode) const;
    // Whether a row holds the trimmed code.
    bool PreviouslyExists(const QString& ACode) const;

    // The searched text of a row on the engine.
    static QString SearchExpression(TDBType ADBType);

protected:
    TMasterFailureTexts FailureTexts() const override { return StandardFailureTexts(); }
};

#pragma once

#include "ModelMasterTable.h"
#include "ORMColor.h"

// The colour master: searched over code and description, ordered by code; a colour that
// items name keeps its code and is not deleted. Each insert, update and delete is one
// transaction. Without a screen, the drawing reads colours by code (Get) and the
// basic-data import and export walk every colour (GetCurrent, Update of the current
// row, Next).
class TColorsModel : public TMasterTableModel {
public:
    // The code of a part drawn in the selection colour: three U+00A9.
    static const QString SelectedCode;

    TColorsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // The current row as a new record, owned by the caller.
    std::unique_ptr<TColorOrm> GetCurrent() const;
    void GetCurrent(TColorOrm& ARecord) const { CopyRow(MainQuery(), ARecord); }

    // The colour of a code, owned by the caller: for an empty code the selection colour
    // when none is named ("#FCFCFCFC"), for SelectedCode the configurator's ("#FFFFFF00"),
    // (their description cut to the column), otherwise the stored colour of the trimmed code
    // without its file name and picture;
    // none when no colour has it.
    std::unique_ptr<TColorOrm> Get(const QString& ACode) const;
    // The RGBA text of a Pantone code (trimmed); "#00000000" when PNTN has none.
    QString GetPantone(const QString& ACode) const;
    // Whether a colour has the trimmed code.
    bool PreviouslyExists(const QString& ACode) const;

    // Not oriented.
    void SetDefaultValues(TCustomOrm& ARecord) override;
    // A code of exactly three characters, each one a code may hold; the refusal is told
    // through the message delegate.
    bool BusinessRulesValidate(TCustomOrm& ARecord) override;

    void Insert(TCustomOrm& ARecord) override;
    void Update(TCustomOrm& ANew, TCustomOrm& AOld) override;
    void Delete(TCustomOrm& ARecord) override;
};

#pragma once

#include "ControllerMasterData.h"
#include "IntlPropertyTypes.h"
#include "ModelPropertyTypes.h"

class TPropertyTypesView;

// The property types screen, also the picker of a property type for other screens.
// The data type's radio buttons make the columns that apply to it editable; a type
// that items use keeps its code and data type.
class TPropertyTypesController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TPropertyTypesController(TSetup& ASetup);

    TPropertyTypesModel& Model() const { return static_cast<TPropertyTypesModel&>(MasterModel()); }
    TPropertyTypesView* PropertyTypesView() const;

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

    void OnClick_New() override;
    void OnClick_Modify() override;

private:
    // A radio button checked while editing: the letter into the edited record.
    void DataTypeChosen(const QString& ALetter);
    // Which columns the edited record's data type lets the user change.
    void ApplyDataTypeRules();

    TIntlPropertyTypes FIntl;
};

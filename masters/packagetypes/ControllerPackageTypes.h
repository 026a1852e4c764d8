#pragma once

#include "ControllerMasterData.h"
#include "IntlPackageTypes.h"
#include "ModelPackageTypes.h"

class TPackageTypesView;

// The package-types screen. A failed save reaches the error handler with the model's
// text and leaves the record being edited.
class TPackageTypesController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TPackageTypesController(TSetup& ASetup);

    TPackageTypesModel& Model() const { return static_cast<TPackageTypesModel&>(MasterModel()); }
    TPackageTypesView* PackageTypesView() const;

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    QString DragClass() const override { return QStringLiteral("TPackageTypeOrm"); }
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;

private:
    TIntlPackageTypes FIntlPackageTypes;
};

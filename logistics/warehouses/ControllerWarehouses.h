#pragma once

#include "ControllerMasterData.h"
#include "IntlWarehouses.h"
#include "ModelWarehouses.h"

class TWarehousesView;

// The warehouses screen, opened by the name "TWarehousesController": a new warehouse
// holds the regime "C" while its regime box starts empty, Delete on the box empties the
// regime while editing, and a regime is required to accept.
class TWarehousesController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TWarehousesController(TSetup& ASetup);

    TWarehousesModel& Model() const { return static_cast<TWarehousesModel&>(MasterModel()); }
    TWarehousesView* WarehousesView() const;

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
    void OnClick_New() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    TIntlWarehouses FIntlWarehouses;
};

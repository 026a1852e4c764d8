#pragma once

#include "ControllerMasterData.h"
#include "ModelDocStates.h"
#include "ViewDocStates.h"

// The document-states screen on the common list-and-edit screen. Every save and
// delete tells the other screens (the workflow editors reload their states).
class TDocStatesController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TDocStatesController(TSetup& ASetup);

    TDocStatesModel& Model() const { return static_cast<TDocStatesModel&>(MasterModel()); }
    TDocStatesView* DocStatesView() const { return static_cast<TDocStatesView*>(View()); }

protected:
    TMasterDataView* CreateMasterView() override { return new TDocStatesView; }
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;
};

#pragma once

#include "ControllerMasterData.h"
#include "ModelEventTypes.h"

class TEventTypesView;

// The event types screen, opened by the name "TEventTypesController": one code a row, no
// description; the receivables screen picks from it and takes its dragged rows
// ("TEventTypeOrm" and the code).
class TEventTypesController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TEventTypesController(TSetup& ASetup);

    TEventTypesModel& Model() const { return static_cast<TEventTypesModel&>(MasterModel()); }
    TEventTypesView* EventTypesView() const;

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    QWidget* CodeEditor() const override;
    // No description: the code keeps the focus.
    QWidget* DescriptionEditor() const override { return CodeEditor(); }
    QString DragClass() const override { return QStringLiteral("TEventTypeOrm"); }
};

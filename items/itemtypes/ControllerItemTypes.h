#pragma once

#include "ControllerMasterData.h"
#include "IntlItemTypes.h"
#include "ModelItemTypes.h"

#include <vector>

class TItemTypesView;

// The item types screen: the list of types and the edit page with the flags, the
// drawable kind and the four catalogues (measure unit, station, package type, warning).
// Each catalogue takes a pick from its screen (opened by class name; its button stays
// disabled while no such screen is registered), a dropped record of its class, and
// Delete to clear it while editing. Opened by the name "TItemTypesController".
class TItemTypesController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TItemTypesController(TSetup& ASetup);
    ~TItemTypesController() override;

    TItemTypesModel& Model() const { return static_cast<TItemTypesModel&>(MasterModel()); }
    TItemTypesView* ItemTypesView() const;

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    QString OrderMessage(const QString& AField) const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QString ReferencedMessage(const QString& ACode, const QString& ATable) const override;
    QString DeleteQuestion() const override;
    TMsgButtons DeleteQuestionButtons() const override { return mbSiNo; }
    QString DeleteFailureText() const override;
    bool CloneReportsEmptyTable() const override { return false; }
    QString DragClass() const override { return QStringLiteral("TItemTypeOrm"); }
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;

private:
    void DefineCatalogues();

    TIntlItemTypes FIntlItemTypes;
};

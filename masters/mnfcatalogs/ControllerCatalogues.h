#pragma once

#include "ControllerMasterData.h"
#include "IntlCatalogues.h"
#include "ModelCatalogues.h"
#include "ViewCatalogues.h"

// The catalogues screen on the common list-and-edit screen; item screens open it as a
// picker by its class name and take its dragged rows ("TCatalogueOrm" and the code).
class TCataloguesController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TCataloguesController(TSetup& ASetup);

    TCataloguesModel& Model() const { return static_cast<TCataloguesModel&>(MasterModel()); }
    TCataloguesView* CataloguesView() const { return static_cast<TCataloguesView*>(View()); }

protected:
    TMasterDataView* CreateMasterView() override { return new TCataloguesView; }
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;
    bool ShowsSaveFailures() const override { return true; }
    QString DragClass() const override { return QStringLiteral("TCatalogueOrm"); }

private:
    TIntlCatalogues FIntlCatalogues;
};

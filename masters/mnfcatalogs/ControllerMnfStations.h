#pragma once

#include "ControllerMasterData.h"
#include "IntlMnfStations.h"
#include "ModelMnfStations.h"
#include "ViewMnfStations.h"

// The manufacturing stations screen on the common list-and-edit screen. The active box
// of a new station stays unset until clicked; a picture file chosen on the photo or
// dropped on the drop area while a station is edited becomes its photo, stored as PNG,
// when the enterprise's image filter takes its name. Item-type screens open it as a
// picker by its class name and take its dragged rows ("TMnfStationOrm" and the code).
class TMnfStationsController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TMnfStationsController(TSetup& ASetup);

    TMnfStationsModel& Model() const { return static_cast<TMnfStationsModel&>(MasterModel()); }
    TMnfStationsView* StationsView() const { return static_cast<TMnfStationsView*>(View()); }

    // The first file becomes the edited station's photo (see the class); none says so.
    void PhotoDropped(const QStringList& APaths);
    void ChoosePhoto();

protected:
    TMasterDataView* CreateMasterView() override { return new TMnfStationsView; }
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;
    void RecordShown(const TCustomOrm* ARecord) override;
    bool ShowsSaveFailures() const override { return true; }
    QString DragClass() const override { return QStringLiteral("TMnfStationOrm"); }

private:
    // The masks of FILTER_IMAGES in force; none takes no file.
    QString ImageFilter() const;
    void LoadPhoto(const QString& APath);

    TIntlMnfStations FIntlMnfStations;
};

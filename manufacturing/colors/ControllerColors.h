#pragma once

#include "ControllerMasterData.h"
#include "IntlColors.h"
#include "ModelColors.h"
#include "ViewColors.h"

#include <QHash>
#include <QPixmap>

// The colours screen on the common list-and-edit screen. Each row shows the colour's
// picture and swatch. While a colour is edited, its RGBA text is typed, chosen among the
// named colours or looked up by Pantone code, and a picture file dropped on the drop area
// becomes its picture, stored as PNG, when the enterprise's image filter takes its name.
// The twelve component fields follow the RGBA text. The item screen, the item card and
// the bulk tools open it as a picker by its class name and take its dragged rows
// ("TColorOrm" and the code).
class TColorsController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TColorsController(TSetup& ASetup);

    TColorsModel& Model() const { return static_cast<TColorsModel&>(MasterModel()); }
    TColorsView* ColorsView() const { return static_cast<TColorsView*>(View()); }

    // The first file becomes the edited colour's picture (see the class); none says so.
    void PictureDropped(const QStringList& APaths);

protected:
    TMasterDataView* CreateMasterView() override { return new TColorsView; }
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
    QString DragClass() const override { return QStringLiteral("TColorOrm"); }
    void Search(const QString& AText) override;
    // An RGBA text that is not a mark and eight hexadecimal digits is refused first.
    void OnClick_Accept() override;

private:
    void AlphaColorTyped();
    void ColorChosen();
    void AskPantone();
    // The chooser, the swatch and the twelve component fields from an RGBA text.
    void ShowComponents(const QString& AAlphaColor);
    // The masks of FILTER_IMAGES in force; none takes no file.
    QString ImageFilter() const;
    const QPixmap& Thumbnail(const TCustomOrm& AColor) const;

    TIntlColors FIntlColors;
    // The rows' pictures, decoded when a row is first drawn; a search forgets them.
    mutable QHash<const TCustomOrm*, QPixmap> FThumbnails;
};

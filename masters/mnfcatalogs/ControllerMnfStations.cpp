#include "ControllerMnfStations.h"

#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "ORMParameters.h"
#include "StationPhoto.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Code = QStringLiteral("CD_MNF_STATION");
const QString Name = QStringLiteral("DS_MNF_STATION");
const QString Photo = QStringLiteral("IMG_PHOTO");

// An empty text field takes the file's name, cut to the field's width.
void FillWhenEmpty(TOrmField& AField, const QString& AFileName) {
    if (AField.AsString().trimmed().isEmpty()) AField.SetAsString(AFileName.left(AField.Size()));
}

} // namespace

TMnfStationsController::TMnfStationsController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amMnfStations, TAppGroup::agInvoicing),
      FIntlMnfStations(ASetup.Language()) {
    SetModel(std::make_unique<TMnfStationsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TMasterRowStyle TMnfStationsController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("MnfStationStyle"),
            24,
            {400, 22},
            {{0,
              {L::SortCaption(QStringLiteral("Code"), Code).Sized(60), L::ValueOf(Code).PlacedBeside(40),
               L::SortCaption(QStringLiteral("Description"), Name).PlacedBeside(90),
               L::ValueOf(Name).PlacedBeside()}}}};
}

void TMnfStationsController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    ARow.SetCaption(QStringLiteral("BtnOrderByCode"), FIntlMnfStations.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByDescription"), FIntlMnfStations.LabelDescription);
}

void TMnfStationsController::RegisterEditors() {
    TMnfStationsView* view = StationsView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_MNF_STATION, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_MNF_STATION, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->CheckBoxACTIVE, TMode::fmEdit);
    view->ModeListAdd(view->ImageControlIMG_PHOTO, TMode::fmEdit);
    Bind(view->EditCD_MNF_STATION, Code);
    Bind(view->EditDS_MNF_STATION, Name);
    BindNullable(view->CheckBoxACTIVE, QStringLiteral("ACTIVE"));
    connect(view->ImageControlIMG_PHOTO, &QPushButton::clicked, this,
            [this] { Guard([this] { ChoosePhoto(); }); });
    connect(view->DropTargetImage, &TDropTarget::FilesDropped, this,
            [this](const QStringList& APaths) { Guard([this, APaths] { PhotoDropped(APaths); }); });
}

QString TMnfStationsController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionMnfStations;
}

void TMnfStationsController::SetLabelTexts() {
    FIntlMnfStations.ChangeLanguage(Setup().Language());
    const TIntlMnfStations& texts = FIntlMnfStations;
    TMnfStationsView* view = StationsView();
    view->LabelCode->setText(texts.LabelCode);
    view->LabelDescription->setText(texts.LabelDescription);
    view->CheckBoxACTIVE->setText(texts.CheckBoxActive);
    view->DropTargetImageText->setText(texts.DropTargetImage);
}

QString TMnfStationsController::OrderLabel(const QString& AField) const {
    return AField == Name ? FIntlMnfStations.LabelDescription : FIntlMnfStations.LabelCode;
}

QWidget* TMnfStationsController::CodeEditor() const {
    return StationsView()->EditCD_MNF_STATION;
}

QWidget* TMnfStationsController::DescriptionEditor() const {
    return StationsView()->EditDS_MNF_STATION;
}

void TMnfStationsController::RecordShown(const TCustomOrm* ARecord) {
    StationsView()->ShowPhoto(ARecord ? ARecord->Field(Photo).AsBytes() : QByteArray());
}

QString TMnfStationsController::ImageFilter() const {
    if (!AppConfig || !AppConfig->Parameters()) return QString();
    return AppConfig->Parameters()->Field(QStringLiteral("FILTER_IMAGES")).AsString();
}

void TMnfStationsController::PhotoDropped(const QStringList& APaths) {
    if (APaths.isEmpty()) {
        StationsView()->ShowMessage(FIntlMnfStations.MsgAtLeastOnfFile);
        return;
    }
    LoadPhoto(APaths.first());
}

void TMnfStationsController::ChoosePhoto() {
    if (!EditItem()) return;
    const QString path = TInputDialogs::Current().OpenFileName(
        StationsView(), FIntlMnfStations.DropTargetImage, Setup().GetDocumentFolder(),
        TfwTools::QtFileFilter(ImageFilter()));
    if (!path.isEmpty()) LoadPhoto(path);
}

// Only a station being added or modified takes a photo; other drops are ignored.
void TMnfStationsController::LoadPhoto(const QString& APath) {
    TMnfStationsView* view = StationsView();
    if (!EditItem() || view->Mode() != TMode::fmEdit || !TfwTools::ccMatchesMask(APath, ImageFilter()))
        return;
    QByteArray png;
    const TPhotoRead read = ReadPhotoAsPng(APath, png);
    if (read != TPhotoRead::Read) {
        const QString& text = read == TPhotoRead::TooLarge ? FIntlMnfStations.MsgPictureTooLarge
                                                           : FIntlMnfStations.MsgNotAPicture;
        view->ShowMessage(FormatText(text, {QFileInfo(APath).fileName()}));
        return;
    }
    TCustomOrm& station = *EditItem();
    ReadEdits(station);
    const QString fileName = QFileInfo(APath).fileName();
    FillWhenEmpty(station.Field(Code), fileName);
    FillWhenEmpty(station.Field(Name), fileName);
    station.Field(Photo).SetAsBytes(png);
    ShowRecord(&station);
    view->ShowMessage(FIntlMnfStations.MsgFileImported);
}

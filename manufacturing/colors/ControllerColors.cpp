#include "ControllerColors.h"

#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "NamedColors.h"
#include "ORMParameters.h"
#include "StationPhoto.h"
#include "ViewWarnings.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <functional>

namespace {

const QString Code = QStringLiteral("CD_COLOR");
const QString Name = QStringLiteral("DS_COLOR");
const QString AlphaColor = QStringLiteral("ALPHA_COLOR");
const QString Photo = QStringLiteral("IMG_PHOTO");
constexpr QSize RowPicture{36, 36};
// Wide enough for "Description" and "Descripción".
constexpr int CaptionWidth = 95;

QColor ColorOf(const TColorOrmHelper& AColor) {
    return QColor(AColor.GetR(), AColor.GetG(), AColor.GetB(), AColor.GetAlpha());
}

// An empty text field takes the file's name, cut to the field's width.
void FillWhenEmpty(TOrmField& AField, const QString& AFileName) {
    if (AField.AsString().trimmed().isEmpty()) AField.SetAsString(AFileName.left(AField.Size()));
}

// The fraction of a component as the user's numbers show it; empty for a pair that is no
// hexadecimal number.
QString FractionText(const std::function<double()>& AFraction) {
    try {
        return FormatFloat(QStringLiteral("0.00000"), AFraction());
    } catch (const Exception&) {
        return QString();
    }
}

} // namespace

TColorsController::TColorsController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amColors, TAppGroup::agInvoicing),
      FIntlColors(ASetup.Language()) {
    SetModel(std::make_unique<TColorsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TMasterRowStyle TColorsController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("ColorStyle"),
            42,
            {400, 40},
            {{RowPicture.width(), {L::PictureOf(QStringLiteral("ImageIMG_PHOTO"), RowPicture)}},
             {CaptionWidth,
              {L::SortCaption(QStringLiteral("Code"), Code),
               L::SortCaption(QStringLiteral("Description"), Name)}},
             {0, {L::ValueOf(Code), L::ValueOf(Name)}},
             {RowPicture.width(), {L::PictureOf(QStringLiteral("ColorBoxALPHA_COLOR"), RowPicture)}}}};
}

void TColorsController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    ARow.SetCaption(QStringLiteral("BtnOrderByCode"), FIntlColors.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByDescription"), FIntlColors.LabelDescription);
    ARow.SetPicture(QStringLiteral("ImageIMG_PHOTO"), Thumbnail(ARecord));
    const auto& color = static_cast<const TColorOrm&>(ARecord);
    ARow.SetPicture(QStringLiteral("ColorBoxALPHA_COLOR"),
                    color.FALPHA_COLOR->IsNull()
                        ? QPixmap()
                        : TColorsView::Swatch(ColorOf(TColorOrmHelper(color)), RowPicture));
}

const QPixmap& TColorsController::Thumbnail(const TCustomOrm& AColor) const {
    auto found = FThumbnails.find(&AColor);
    if (found != FThumbnails.end()) return *found;
    QPixmap picture;
    const QByteArray bytes = AColor.Field(Photo).AsBytes();
    if (!bytes.isEmpty() && picture.loadFromData(bytes))
        picture = picture.scaled(RowPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return *FThumbnails.insert(&AColor, picture);
}

void TColorsController::Search(const QString& AText) {
    FThumbnails.clear();
    TMasterDataController::Search(AText);
}

void TColorsController::RegisterEditors() {
    TColorsView* view = ColorsView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_COLOR, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_COLOR, TMode::fmEdit, mandatory);
    for (QWidget* editor : std::initializer_list<QWidget*>{view->CheckBoxHAS_ORIENTATION,
                                                           view->EditALPHA_COLOR, view->ComboColorALPHA_COLOR,
                                                           view->BtnPantone, view->ImageControlIMG_PHOTO})
        view->ModeListAdd(editor, TMode::fmEdit);
    Bind(view->EditCD_COLOR, Code);
    Bind(view->EditDS_COLOR, Name);
    Bind(view->CheckBoxHAS_ORIENTATION, QStringLiteral("HAS_ORIENTATION"));
    Bind(view->EditALPHA_COLOR, AlphaColor);
    GuardedConnect(view->EditALPHA_COLOR, &QLineEdit::textEdited, [this] { AlphaColorTyped(); });
    GuardedConnect(view->EditALPHA_COLOR, &QLineEdit::editingFinished, [this] { AlphaColorTyped(); });
    GuardedConnect(view->ComboColorALPHA_COLOR, &QComboBox::activated, [this] { ColorChosen(); });
    GuardedConnect(view->BtnPantone, &QPushButton::clicked, [this] { AskPantone(); });
    GuardedConnect(view->DropTargetImage, &TDropTarget::FilesDropped,
                   [this](const QStringList& APaths) { PictureDropped(APaths); });
    // The chooser while editing, the swatch while browsing.
    view->SetAfterChangeMode([view](TMode AMode) {
        view->ComboColorALPHA_COLOR->setVisible(AMode == TMode::fmEdit);
        view->ColorBoxALPHA_COLOR->setVisible(AMode != TMode::fmEdit);
    });
}

QString TColorsController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionColors;
}

void TColorsController::SetLabelTexts() {
    FIntlColors.ChangeLanguage(Setup().Language());
    TColorsView* view = ColorsView();
    view->LabelCode->setText(FIntlColors.LabelCode);
    view->LabelDescription->setText(FIntlColors.LabelDescription);
    view->CheckBoxHAS_ORIENTATION->setText(FIntlColors.CheckBoxHasOrientation);
    view->LabelAlphaColor->setText(FIntlColors.LabelAlphaColor);
    view->DropTargetImageText->setText(FIntlColors.DropTargetImage);
}

QString TColorsController::OrderLabel(const QString& AField) const {
    return AField == Name ? FIntlColors.LabelDescription : FIntlColors.LabelCode;
}

QWidget* TColorsController::CodeEditor() const {
    return ColorsView()->EditCD_COLOR;
}

QWidget* TColorsController::DescriptionEditor() const {
    return ColorsView()->EditDS_COLOR;
}

void TColorsController::RecordShown(const TCustomOrm* ARecord) {
    ColorsView()->ShowPicture(ARecord ? ARecord->Field(Photo).AsBytes() : QByteArray());
    ShowComponents(ARecord ? ARecord->Field(AlphaColor).AsString() : QString());
}

void TColorsController::ShowComponents(const QString& AAlphaColor) {
    TColorsView* view = ColorsView();
    const TColorOrmHelper color = TColorOrmHelper::OfText(AAlphaColor.isEmpty() ? QString() : AAlphaColor);
    const QColor shown = color.IsWellFormed() ? ColorOf(color) : QColor(0, 0, 0, 0);
    view->ShowSwatch(shown);
    TColorComboBox* chooser = view->ComboColorALPHA_COLOR;
    const QSignalBlocker blocker(chooser);
    const qint32 stored = StoredColor(shown.rgba());
    // Only the colour shown is listed besides the named ones.
    for (auto index = chooser->count() - 1; index >= NamedColors().size(); --index)
        chooser->removeItem(static_cast<int>(index));
    chooser->AddColor(stored);
    chooser->setCurrentIndex(chooser->findData(QString::number(stored)));
    const std::pair<QLineEdit*, QString> texts[] = {
        {view->EditHexR, color.GetHexR()},
        {view->EditHexG, color.GetHexG()},
        {view->EditHexB, color.GetHexB()},
        {view->EditHexAlpha, color.GetHexAlpha()},
        {view->EditR, QString::number(color.GetR())},
        {view->EditG, QString::number(color.GetG())},
        {view->EditB, QString::number(color.GetB())},
        {view->EditAlpha, QString::number(color.GetAlpha())},
        {view->EditPrcR, FractionText([&color] { return color.GetPrcR(); })},
        {view->EditPrcG, FractionText([&color] { return color.GetPrcG(); })},
        {view->EditPrcB, FractionText([&color] { return color.GetPrcB(); })},
        {view->EditPrcAlpha, FractionText([&color] { return color.GetPrcAlpha(); })}};
    for (const auto& [edit, text] : texts)
        edit->setText(text);
}

void TColorsController::AlphaColorTyped() {
    if (Editing()) ShowComponents(ColorsView()->EditALPHA_COLOR->text().trimmed());
}

void TColorsController::ColorChosen() {
    TColorsView* view = ColorsView();
    if (!Editing() || view->ComboColorALPHA_COLOR->currentIndex() < 0) return;
    const auto argb = static_cast<quint32>(view->ComboColorALPHA_COLOR->currentData().toString().toInt());
    const QString text = u'#' + QString::number(argb, 16).rightJustified(8, u'0').toUpper();
    view->EditALPHA_COLOR->setText(text);
    ShowComponents(text);
}

void TColorsController::AskPantone() {
    if (!Editing()) return;
    TColorsView* view = ColorsView();
    QString code;
    if (!TInputDialogs::Current().InputText(view, QStringLiteral("Código Pantone"),
                                            QStringLiteral("Código :"), code)) {
        view->ShowMessage(QStringLiteral("Invalide Code"));
        return;
    }
    const QString text = Model().GetPantone(code);
    view->EditALPHA_COLOR->setText(text);
    ShowComponents(text);
}

void TColorsController::OnClick_Accept() {
    if (Editing()) {
        TColorsView* view = ColorsView();
        const QString text = view->EditALPHA_COLOR->text().trimmed();
        if (!text.isEmpty() && !TColorOrmHelper::OfText(text).IsWellFormed()) {
            view->EditALPHA_COLOR->setFocus();
            view->ShowMessage(FormatText(FIntlColors.MsgBadAlphaColor, {text}));
            return;
        }
    }
    TMasterDataController::OnClick_Accept();
}

QString TColorsController::ImageFilter() const {
    if (!AppConfig || !AppConfig->Parameters()) return QString();
    return AppConfig->Parameters()->Field(QStringLiteral("FILTER_IMAGES")).AsString();
}

// Only a colour being added or modified takes a picture; another file is ignored.
void TColorsController::PictureDropped(const QStringList& APaths) {
    TColorsView* view = ColorsView();
    if (APaths.isEmpty()) {
        view->ShowMessage(FIntlColors.MsgAtLeastOnfFile);
        return;
    }
    const QString path = APaths.first();
    if (!Editing() || !TfwTools::ccMatchesMask(path, ImageFilter())) return;
    QByteArray png;
    if (const TPhotoRead read = ReadPhotoAsPng(path, png); read != TPhotoRead::Read) {
        const QString& text =
            read == TPhotoRead::TooLarge ? FIntlColors.MsgPictureTooLarge : FIntlColors.MsgNotAPicture;
        view->ShowMessage(FormatText(text, {QFileInfo(path).fileName()}));
        return;
    }
    auto& color = static_cast<TColorOrm&>(*EditItem());
    ReadEdits(color);
    const QString fileName = QFileInfo(path).fileName();
    FillWhenEmpty(*color.FCD_COLOR, fileName);
    FillWhenEmpty(*color.FDS_COLOR, fileName);
    color.FFILE_NAME->SetAsString(fileName.left(color.FFILE_NAME->Size()));
    color.FIMG_PHOTO->SetAsBytes(png);
    ShowRecord(&color);
    view->ShowMessage(FIntlColors.MsgFileImported);
}

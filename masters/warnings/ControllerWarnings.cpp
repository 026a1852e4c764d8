#include "ControllerWarnings.h"

#include "Corvelan.FormControls.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "ViewWarnings.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString Code = QStringLiteral("CD_WARNING");
const QString Description = QStringLiteral("DS_WARNING");
const QString Color = QStringLiteral("COLOR_PATTERN");

} // namespace

TWarningsController::TWarningsController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amWarnings, TAppGroup::agInvoicing),
      FIntlWarnings(ASetup.Language()) {
    SetModel(std::make_unique<TWarningsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TWarningsView* TWarningsController::WarningsView() const {
    return static_cast<TWarningsView*>(View());
}

TMasterDataView* TWarningsController::CreateMasterView() {
    auto* view = new TWarningsView;
    const auto wire = [this](auto* ASender, auto ASignal, auto AHandler) {
        connect(ASender, ASignal, this,
                [this, AHandler] { Guard([this, AHandler] { (this->*AHandler)(); }); });
    };
    wire(view->BtnImportSound, &QToolButton::clicked, &TWarningsController::OnClick_ImportSound);
    wire(view->BtnDeleteSound, &QPushButton::clicked, &TWarningsController::OnClick_DeleteSound);
    wire(view->ComboBoxCOLOR_PATTERN, &QComboBox::activated, &TWarningsController::ColorChosen);
    wire(view->ComboBoxCOLOR_PATTERN, &TColorComboBox::DeletePressed, &TWarningsController::ColorDeleted);
    connect(view->DropTargetSound, &TDropTarget::FilesDropped, this,
            [this](const QStringList& APaths) { Guard([this, &APaths] { SoundFilesDropped(APaths); }); });
    return view;
}

TMasterRowStyle TWarningsController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("WarningStyle"),
            42,
            {400, 40},
            {{90,
              {L::SortCaption(QStringLiteral("Codigo"), Code),
               L::SortCaption(QStringLiteral("Descripcion"), Description)}},
             {0, {L::ValueOf(Code), L::ValueOf(Description)}}}};
}

void TWarningsController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    ARow.SetCaption(QStringLiteral("BtnOrderByCodigo"), FIntlWarnings.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByDescripcion"), FIntlWarnings.LabelDescription);
}

void TWarningsController::RegisterEditors() {
    TWarningsView* view = WarningsView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    for (QWidget* control :
         std::initializer_list<QWidget*>{view->DropTargetSound, view->BtnImportSound, view->BtnDeleteSound})
        view->ModeListAdd(control, TMode::fmView);
    view->ModeListAdd(view->EditCD_WARNING, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_WARNING, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->ComboBoxCOLOR_PATTERN, TMode::fmEdit, mandatory);
    Bind(view->EditCD_WARNING, Code);
    Bind(view->EditDS_WARNING, Description);
    Bind(view->ComboBoxCOLOR_PATTERN, Color);
}

QString TWarningsController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionWarnings;
}

void TWarningsController::SetLabelTexts() {
    FIntlWarnings.ChangeLanguage(Setup().Language());
    const TIntlWarnings& texts = FIntlWarnings;
    TWarningsView* view = WarningsView();
    view->LabelCode->setText(texts.LabelCode);
    view->LabelDescription->setText(texts.LabelDescription);
    view->LabelColorPattern->setText(texts.LabelColorPattern);
    view->TextDropTargetSound->setText(texts.DropTargetSound);
    view->BtnDeleteSound->setText(texts.BtnDeleteSound);
    view->BtnPlayMedia->setText(texts.BtnPlayMedia);
}

QString TWarningsController::OrderLabel(const QString& AField) const {
    const TIntlCommon texts(Setup().Language());
    return AField == Description ? texts.LabelDescription : texts.LabelCode;
}

QWidget* TWarningsController::CodeEditor() const {
    return WarningsView()->EditCD_WARNING;
}

QWidget* TWarningsController::DescriptionEditor() const {
    return WarningsView()->EditDS_WARNING;
}

// Colours stored without a name are listed too, so that every warning shows its own.
void TWarningsController::Search(const QString& AText) {
    for (const qint32 color : Model().StoredColors())
        WarningsView()->ComboBoxCOLOR_PATTERN->AddColor(color);
    TMasterDataController::Search(AText);
}

void TWarningsController::ColorChosen() {
    TColorComboBox* chooser = WarningsView()->ComboBoxCOLOR_PATTERN;
    if (WarningsView()->Mode() == TMode::fmView || !EditItem() || chooser->currentIndex() < 0) return;
    EditItem()->Field(Color).SetAsString(chooser->currentData().toString());
}

void TWarningsController::ColorDeleted() {
    if (WarningsView()->Mode() != TMode::fmEdit || !EditItem()) return;
    EditItem()->Field(Color).Clear();
    WarningsView()->ComboBoxCOLOR_PATTERN->setCurrentIndex(-1);
}

void TWarningsController::OnClick_ImportSound() {
    TWarningsView* view = WarningsView();
    if (!ShowItem() || view->Mode() != TMode::fmView) return;
    const QString path =
        TInputDialogs::Current().OpenFileName(view, TIntlCommon(Setup().Language()).CaptionImportOfFiles,
                                              Setup().GetDocumentFolder(), QStringLiteral("MP3 (*.mp3)"));
    if (path.isEmpty()) return;
    if (!Model().ImportSound(*ShowItem(), path)) return;
    // The shown record takes the new sound, so that nothing older is written back.
    OnClick_Refresh();
    view->ShowMessage(FIntlWarnings.TextSoundAssigned);
}

void TWarningsController::OnClick_DeleteSound() {
    TWarningsView* view = WarningsView();
    if (!ShowItem() || view->Mode() != TMode::fmView) return;
    if (TMessage::MessageFormRef(FIntlWarnings.TextAskDeleteSound, TMessageType::mtConfirmation, mbSiNo,
                                 TDefaultBtn::dbSecond, view) != TModalResult::mrYes)
        return;
    if (Model().DeleteSound(*ShowItem())) OnClick_Refresh();
}

void TWarningsController::SoundFilesDropped(const QStringList& APaths) {
    FDroppedSounds.clear();
    if (WarningsView()->Mode() != TMode::fmView) return;
    for (const QString& path : APaths) {
        const QString name = QFileInfo(path).fileName();
        if (QDir::match(QStringLiteral("*.mp3"), name)) FDroppedSounds << name;
    }
}

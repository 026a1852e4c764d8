#include "ControllerEmbedOpenSCAD.h"

#include "ConfigurationDrawing.h"
#include "Corvelan.Clock.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.ProcessService.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.TitleBar.h"
#include "ModelDrawableTypes.h"
#include "ModelParamsMnf.h"
#include "ORMParamsMnf.h"
#include "OpenSCADRenderer.h"
#include "OpenSCADText.h"
#include "ViewEmbedOpenSCAD.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString Yes = QStringLiteral("Y");

// The column endings of the eight display options, in their order.
const std::array<const char*, 8> OptionEndings{
    "_SHOW_BIG_MEASURES", "_SHOW_GRAIN_DIRECTION", "_SHOW_ID_PART",     "_SHOW_PART_MEASURES",
    "_SHOW_MEASUREMENTS", "_SHOW_DESCRIPTION",     "_SOLID_OPERATIONS", "_SHOW_AUXILIARIES"};

bool TOpenSCADOptions::*const OptionMembers[8] = {
    &TOpenSCADOptions::ShowBigMeasures,  &TOpenSCADOptions::ShowGrainDirection,
    &TOpenSCADOptions::ShowIdPart,       &TOpenSCADOptions::ShowPartMeasures,
    &TOpenSCADOptions::ShowMeasurements, &TOpenSCADOptions::ShowDescription,
    &TOpenSCADOptions::SolidOperations,  &TOpenSCADOptions::ShowAuxiliaryParts};

bool TCustomViewLayout::*const LayoutMembers[8] = {
    &TCustomViewLayout::ShowBigMeasures,  &TCustomViewLayout::ShowGrainDirection,
    &TCustomViewLayout::ShowIdPart,       &TCustomViewLayout::ShowPartMeasures,
    &TCustomViewLayout::ShowMeasurements, &TCustomViewLayout::ShowDescription,
    &TCustomViewLayout::SolidOperations,  &TCustomViewLayout::ShowAuxiliaryParts};

QString RandomName(int ALength) {
    static const QString characters =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QString name;
    for (int i = 0; i < ALength; ++i)
        name += characters.at(QRandomGenerator::global()->bounded(int(characters.size())));
    return name;
}

std::unique_ptr<TParamsMnfOrm> CurrentParameters(TSetup& ASetup) {
    return TParamsMnfModel(*ASetup.DBController(), ASetup.DisplayFormats(), true).GetCurrent();
}

// OpenSCAD keeps its window's position and size as a point and a size.
QString PointText(const QVariant& AValue) {
    if (AValue.typeId() == QMetaType::QPoint)
        return QStringLiteral("%1 %2").arg(AValue.toPoint().x()).arg(AValue.toPoint().y());
    if (AValue.typeId() == QMetaType::QSize)
        return QStringLiteral("%1 %2").arg(AValue.toSize().width()).arg(AValue.toSize().height());
    return QString();
}

std::optional<std::pair<int, int>> TwoNumbers(const QString& AText) {
    const QStringList parts = AText.simplified().split(u' ');
    bool first = false;
    bool second = false;
    if (parts.size() != 2) return std::nullopt;
    const int a = parts[0].toInt(&first);
    const int b = parts[1].toInt(&second);
    if (!first || !second) return std::nullopt;
    return std::make_pair(a, b);
}

} // namespace

TEmbedOpenSCADController::TEmbedOpenSCADController(TSetup& ASetup)
    : TViewController(ASetup), FIntl(ASetup.Language()),
      FOpenSCAD(std::make_unique<TOpenSCADController>(ASetup)),
      FTimerResetView(TClock::Current().CreateTimer()), FTimerRedraw(TClock::Current().CreateTimer()) {
    const std::unique_ptr<TParamsMnfOrm> parameters = CurrentParameters(ASetup);
    FStandalone = parameters->Field(QStringLiteral("STANDALONE_OPENSCAD")).AsString() == Yes;
    FLibraries =
        TOpenSCADRenderer::LibrariesFolder(parameters->Field(QStringLiteral("OPENSCAD_PATH")).AsString());
    CreateModuleMng(TAppModule::amEmbedOpenSCAD, TAppGroup::agInvoicing);
    FTimerResetView->SetInterval(ResetViewDelayMsec);
    FTimerResetView->SetOnTimeout([this] { OnResetView(); });
    FTimerRedraw->SetOnTimeout([this] {
        FTimerRedraw->Stop();
        WriteDrawing();
    });
    FOpenSCAD->SetOnShowMessage([this](const QString& AText) { ShowStatus(AText); });
}

TEmbedOpenSCADController::~TEmbedOpenSCADController() {
    StopOpenSCAD();
}

TEmbedOpenSCADView* TEmbedOpenSCADController::EmbedView() const {
    return static_cast<TEmbedOpenSCADView*>(View());
}

void TEmbedOpenSCADController::Run() {
    FTempFileName.clear();
    if (FStandalone) return;
    auto* view = new TEmbedOpenSCADView;
    AttachView(view);
    SetIntlViewTexts();
    WireView();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    CreateToolTips();
    WriteCheckBoxes();
    ShowOpacity();
    view->show();
    LoadViewLayout();
    // Narrow as it is, its title bar shows its title and the program's name whole.
    WidenForTitle(*view);
}

void TEmbedOpenSCADController::WireView() {
    TEmbedOpenSCADView* view = EmbedView();
    const auto click = [this](QPushButton* AButton, auto ABody) {
        GuardedConnect(AButton, &QPushButton::clicked, ABody);
    };
    click(view->BtnWindowSize, [this] { SendWindowSizeCommand(); });
    click(view->BtnResetView, [this] { SendResetViewCommand(); });
    click(view->BtnClose, [this] { CloseView(); });
    click(view->BtnNarrow, [this] { NarrowView(TfwTools::IsShiftKeyPressed()); });
    click(view->BtnWide, [this] { WideView(TfwTools::IsShiftKeyPressed()); });
    click(view->BtnExplodedView, [this] { ExplodeView(); });
    click(view->BtnDeclineOpacity, [this] { StepOpacity(false, TfwTools::IsShiftKeyPressed()); });
    click(view->BtnRaiseOpacity, [this] { StepOpacity(true, TfwTools::IsShiftKeyPressed()); });
    click(view->ImageHelp, [this] { ShowHelp(); });
    for (QCheckBox* box : view->CheckBoxes)
        GuardedConnect(box, &QCheckBox::toggled, [this] {
            if (!FDeploy) return;
            ReadCheckBoxes();
            RequestRedraw();
        });
    GuardedConnect(view, &TEmbedOpenSCADView::Placed, [this] { PlaceOpenSCADWindow(); });
}

void TEmbedOpenSCADController::SetIntlViewTexts() {
    TEmbedOpenSCADView* view = EmbedView();
    FIntl.ChangeLanguage(Setup().Language());
    view->setWindowTitle(FIntl.Caption);
    view->GroupBoxOpacity->setTitle(FIntl.GroupBoxOpacity);
    const QString* texts[8] = {&FIntl.CheckBoxShowBigMeasures,  &FIntl.CheckBoxShowGrainDirection,
                               &FIntl.CheckBoxShowIdPart,       &FIntl.CheckBoxShowPartMeasures,
                               &FIntl.CheckBoxShowMeasurements, &FIntl.CheckBoxShowDescription,
                               &FIntl.CheckBoxSolidOperations,  &FIntl.CheckBoxShowAuxiliaryParts};
    for (size_t i = 0; i < view->CheckBoxes.size(); ++i)
        view->CheckBoxes[i]->setText(*texts[i]);
    view->BtnWindowSize->setText(FIntl.BtnWindowSize);
    view->BtnResetView->setText(FIntl.BtnResetView);
    view->BtnClose->setText(FIntl.BtnClose);
    view->BtnNarrow->setText(FIntl.BtnNarrow);
    view->BtnWide->setText(FIntl.BtnWide);
    view->BtnExplodedView->setText(FIntl.BtnExplodedView);
}

void TEmbedOpenSCADController::MessageListener(int, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged && EmbedView()) SetIntlViewTexts();
}

void TEmbedOpenSCADController::BringToFront() {
    if (!FStandalone) TViewController::BringToFront();
}

// Options

void TEmbedOpenSCADController::ReadContextOptions(const QString& APrefix, bool AOpacity) {
    const std::unique_ptr<TParamsMnfOrm> parameters = CurrentParameters(Setup());
    const auto flag = [&parameters](const QString& AColumn) {
        return parameters->Field(AColumn).AsString() == Yes;
    };
    FOptions.ShowSelectedOne = flag(QStringLiteral("SHOW_SELECTED_ONE"));
    if (AOpacity) SetOpacity(parameters->Field(APrefix + QStringLiteral("_OPACITY")).AsInteger());
    for (size_t i = 0; i < OptionEndings.size(); ++i)
        SetDisplayOption(int(i), flag(APrefix + QString::fromLatin1(OptionEndings[i])));
    FResetView = flag(APrefix + QStringLiteral("_RESET_VIEW"));
    FOptions.WhichDrawing = 1;
    FOptions.MeasureUnitLength = parameters->Field(QStringLiteral("MESASURES_UNIT_LENGTH")).AsString();
}

void TEmbedOpenSCADController::OptionsOrders() {
    ReadContextOptions(QStringLiteral("ORDERS"));
}

void TEmbedOpenSCADController::OptionsLineOrders() {
    ReadContextOptions(QStringLiteral("LIN_ORD"));
}

// Without the option window the opacity stays as it is.
void TEmbedOpenSCADController::OptionsComponentOrders() {
    ReadContextOptions(QStringLiteral("CMP_ORD"), EmbedView() != nullptr);
}

void TEmbedOpenSCADController::OptionsItems() {
    ReadContextOptions(QStringLiteral("ITEMS"));
}

void TEmbedOpenSCADController::OptionsConfigTop() {
    ReadContextOptions(QStringLiteral("CFG_TOP"));
}

void TEmbedOpenSCADController::OptionsConfigDetail() {
    ReadContextOptions(QStringLiteral("CFG_DET"));
}

void TEmbedOpenSCADController::SetOpacity(int APercent) {
    FOptions.Opacity = APercent;
    ShowOpacity();
}

void TEmbedOpenSCADController::ShowOpacity() {
    if (TEmbedOpenSCADView* view = EmbedView())
        view->LabelAlpha->setText(QString::number(FOptions.Opacity) + u'%');
}

void TEmbedOpenSCADController::SetDisplayOption(int AIndex, bool AValue) {
    FOptions.*OptionMembers[AIndex] = AValue;
    if (TEmbedOpenSCADView* view = EmbedView()) view->CheckBoxes[size_t(AIndex)]->setChecked(AValue);
}

bool TEmbedOpenSCADController::DisplayOption(int AIndex) const {
    return FOptions.*OptionMembers[AIndex];
}

void TEmbedOpenSCADController::ReadCheckBoxes() {
    for (size_t i = 0; i < OptionEndings.size(); ++i)
        FOptions.*OptionMembers[i] = EmbedView()->CheckBoxes[i]->isChecked();
}

void TEmbedOpenSCADController::WriteCheckBoxes() {
    TEmbedOpenSCADView* view = EmbedView();
    for (size_t i = 0; i < OptionEndings.size(); ++i) {
        const QSignalBlocker quiet(view->CheckBoxes[i]);
        view->CheckBoxes[i]->setChecked(FOptions.*OptionMembers[i]);
    }
}

void TEmbedOpenSCADController::StepOpacity(bool ARaise, bool AShift) {
    SetOpacity(ARaise ? ConfigurationDrawing::RaisedOpacity(FOptions.Opacity, AShift)
                      : ConfigurationDrawing::DeclinedOpacity(FOptions.Opacity, AShift));
    if (FDeploy) RequestRedraw();
}

void TEmbedOpenSCADController::ExplodeView() {
    FOptions.ExpandParts = !FOptions.ExpandParts;
    FOptions.PercentToExpand = 10;
    if (FDeploy) RequestRedraw();
}

void TEmbedOpenSCADController::NarrowView(bool AShift) {
    SetOpenSCADEmbedWidth(FOpenSCADEmbedWidth - (AShift ? 1 : 10));
}

void TEmbedOpenSCADController::WideView(bool AShift) {
    SetOpenSCADEmbedWidth(FOpenSCADEmbedWidth + (AShift ? 1 : 10));
}

void TEmbedOpenSCADController::SetOpenSCADEmbedWidth(int AWidth) {
    const int width = qMax(0, AWidth);
    if (width == FOpenSCADEmbedWidth) return;
    FOpenSCADEmbedWidth = width;
    PlaceOpenSCADWindow();
}

void TEmbedOpenSCADController::ConfigureOptions() {
    TOpenSCADOptions& options = FOpenSCAD->Options();
    options = FOptions;
    options.MeasureUnitLength = QStringLiteral("mm");
    options.TempFileName = FTempFileName;
    FOpenSCAD->SetViewport(FViewport.Translate, FViewport.Rotate, FViewport.Distance);
    TDrawableTypesModel kinds(*Setup().DBController(), Setup().DisplayFormats(), false);
    kinds.SetUser(Setup().UserLogged() ? Setup().UserLogged()->FCD_USER->AsString() : QString());
    FOpenSCAD->SetDrawableTypes(kinds.GetDrawableTypes());
}

// Drawing

void TEmbedOpenSCADController::ShowDraw(TComponentOrm& AComponent) {
    ShowDraw(static_cast<const TComponentOrm&>(AComponent));
}

void TEmbedOpenSCADController::ShowDraw(const TComponentOrm& ARoot) {
    FDeploy = ARoot.Clone();
    if (FTempFileName.isEmpty())
        FTempFileName = QDir(Setup().GetTemporalFolder())
                            .filePath(RandomName(8) + u'.' + RandomName(3) + QStringLiteral(".scad"));
    // A viewer the user closed meanwhile is opened again.
    if (RunningProcesses() == 0 || FForceNewOpenSCAD) {
        FForceNewOpenSCAD = false;
        // OpenSCAD opens a file that already holds the drawing.
        FTimerRedraw->Stop();
        const bool framed = WriteOpeningDrawing();
        StartOpenSCAD();
        // A reset sent before OpenSCAD has drawn would leave its own small view: the
        // keystrokes only stand in when the drawing could not be framed.
        if (!framed) FTimerResetView->Start();
        return;
    }
    RequestRedraw();
    if (FResetView) FTimerResetView->Start();
}

bool TEmbedOpenSCADController::WriteOpeningDrawing() {
    FOpenSCAD->SetFrameNextDrawing(true);
    WriteDrawing();
    // Only the opening drawing moves the camera, even when it failed before the script.
    FOpenSCAD->SetFrameNextDrawing(false);
    return FOpenSCAD->LastDrawingHasCamera();
}

// Requests closer together than RedrawSpacingMsec are written once, after the spacing.
void TEmbedOpenSCADController::RequestRedraw() {
    if (FTimerRedraw->IsActive()) return;
    const QDateTime now = TClock::Current().Now();
    const qint64 since = FLastWrite.isValid() ? FLastWrite.msecsTo(now) : RedrawSpacingMsec;
    FTimerRedraw->SetInterval(int(std::clamp<qint64>(RedrawSpacingMsec - since, 0, RedrawSpacingMsec)));
    FTimerRedraw->Start();
}

// A failing drawing is shown in the status area; the file keeps the last drawing.
void TEmbedOpenSCADController::WriteDrawing() {
    if (!FDeploy) return;
    FLastWrite = TClock::Current().Now();
    try {
        ConfigureOptions();
        const QStringList lines = FOpenSCAD->GetDesign(*FDeploy);
        QSaveFile file(FTempFileName);
        if (!file.open(QIODevice::WriteOnly)) throw Exception(file.errorString());
        file.write(OpenSCADText::FileBytes(lines));
        if (!file.commit()) throw Exception(file.errorString());
        QFile::setPermissions(FTempFileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ++FFileWrites;
    } catch (const std::exception& AError) {
        const auto* own = dynamic_cast<const Exception*>(&AError);
        ShowStatus(
            FormatText(FIntl.MsgDrawingFailed, {own ? own->Message() : QString::fromUtf8(AError.what())}));
    }
}

QString TEmbedOpenSCADController::ConfigFolder() const {
    return QDir(Setup().GetTemporalFolder()).filePath(QStringLiteral("openscad-settings"));
}

void TEmbedOpenSCADController::StartOpenSCAD() {
    WriteOpenSCADSettings();
    TProcessRequest request;
    request.Program = TOpenSCADRenderer::Program();
    request.Arguments << FTempFileName;
    request.Environment = TOpenSCADRenderer::Environment(FLibraries);
    request.Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigFolder());
    // Our own windows may be kept off the screen; OpenSCAD's must show.
    if (request.Environment.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("offscreen"))
        request.Environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    request.WorkingFolder = QFileInfo(FTempFileName).absolutePath();
    std::unique_ptr<TStartedProcess> process = TProcessService::Current().Start(request);
    if (!process->Started()) {
        ShowStatus(FormatText(FIntl.MsgNotStarted, {process->ErrorText()}));
        return;
    }
    FProcesses.push_back(std::move(process));
    FOpenSCADWindow = 0;
    FPrevPlacement = QRect();
    if (!FStandalone) FindOpenSCADWindow();
}

// OpenSCAD's own settings, in a folder of ours so that the user's are never touched.
void TEmbedOpenSCADController::WriteOpenSCADSettings() const {
    const QString folder = QDir(ConfigFolder()).filePath(QStringLiteral("OpenSCAD"));
    QDir().mkpath(folder);
    QSettings settings(QDir(folder).filePath(QStringLiteral("OpenSCAD.conf")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("recentFileList"), QStringList());
    settings.setValue(QStringLiteral("design/autoReload"), true);
    settings.setValue(QStringLiteral("launcher/showOnStartup"), false);
    for (const char* key : {"view/hideEditor", "view/hideConsole", "view/hideCustomizer", "view/hideErrorLog",
                            "view/hideEditorToolbar", "view/hide3DViewToolbar"})
        settings.setValue(QString::fromLatin1(key), true);
    settings.setValue(QStringLiteral("view/showAxes"), true);
    settings.setValue(QStringLiteral("view/orthogonalProjection"), false);
    if (!FColorsScheme.trimmed().isEmpty())
        settings.setValue(QStringLiteral("3dview/colorscheme"), FColorsScheme);
    const auto position = TwoNumbers(FPosition);
    const auto size = TwoNumbers(FSize);
    if (position && size) {
        settings.setValue(QStringLiteral("window/position"), QPoint(position->first, position->second));
        settings.setValue(QStringLiteral("window/size"), QSize(size->first, size->second));
    }
    settings.sync();
    QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// OpenSCAD needs a moment to show its window.
void TEmbedOpenSCADController::FindOpenSCADWindow() {
    TForeignWindowService& windows = TForeignWindowService::Current();
    const QString fileName = QFileInfo(FTempFileName).fileName();
    FOpenSCADWindow = windows.WaitForWindow(fileName, QStringLiteral("OpenSCAD"), WindowLookupMsec);
    if (!FOpenSCADWindow) {
        ShowStatus(FIntl.MsgStandalone);
        return;
    }
    windows.RemoveDecoration(FOpenSCADWindow);
    PlaceOpenSCADWindow();
}

void TEmbedOpenSCADController::PlaceOpenSCADWindow() {
    TEmbedOpenSCADView* view = EmbedView();
    if (!FOpenSCADWindow || !view || FStandalone) return;
    // OpenSCAD's window must stay on the screen: the option window moves right to make room.
    QRect form = view->frameGeometry();
    if (const QScreen* screen = view->screen()) {
        const int shift = screen->availableGeometry().left() + FOpenSCADEmbedWidth - form.left();
        if (shift > 0) {
            form.translate(shift, 0);
            view->move(view->x() + shift, view->y());
        }
    }
    const QRect placement(form.left() - FOpenSCADEmbedWidth, form.top(), FOpenSCADEmbedWidth, form.height());
    TForeignWindowService& windows = TForeignWindowService::Current();
    if (placement != FPrevPlacement) {
        windows.Place(FOpenSCADWindow, placement);
        FPrevPlacement = placement;
    }
}

int TEmbedOpenSCADController::RunningProcesses() const {
    return int(std::count_if(FProcesses.begin(), FProcesses.end(),
                             [](const auto& AProcess) { return AProcess->Running(); }));
}

void TEmbedOpenSCADController::StopOpenSCAD() {
    for (const auto& process : FProcesses)
        process->Stop(StopWaitMsec);
    FProcesses.clear();
    FOpenSCADWindow = 0;
}

void TEmbedOpenSCADController::SendWindowSizeCommand() {
    SendKeys(TForeignWindowService::TKeys::ViewAll);
}

void TEmbedOpenSCADController::SendResetViewCommand() {
    FTimerResetView->Start();
}

// Nothing raises from the timer: a window that is not there is said in the status area.
void TEmbedOpenSCADController::OnResetView() {
    FTimerResetView->Stop();
    SendKeys(TForeignWindowService::TKeys::ResetView);
    SendKeys(TForeignWindowService::TKeys::ViewAll);
}

void TEmbedOpenSCADController::SendKeys(TForeignWindowService::TKeys AKeys) {
    if (RunningProcesses() == 0) return;
    TForeignWindowService& windows = TForeignWindowService::Current();
    if (!FOpenSCADWindow && windows.Available())
        FOpenSCADWindow =
            windows.FindByTitle(QFileInfo(FTempFileName).fileName(), QStringLiteral("OpenSCAD"));
    if (!FOpenSCADWindow) return;
    windows.Activate(FOpenSCADWindow);
    windows.SendKeys(FOpenSCADWindow, AKeys);
}

void TEmbedOpenSCADController::ShowStatus(const QString& AText) {
    FLastStatus = AText;
    if (TEmbedOpenSCADView* view = EmbedView()) view->ShowMessage(AText);
}

// Pictures

QString TEmbedOpenSCADController::NewFileBase() const {
    return QDir(Setup().GetTemporalFolder()).filePath(RandomName(8));
}

void TEmbedOpenSCADController::Render(const QStringList& ALines, const QString& ABase, bool APerspective,
                                      TOrmField& AField) {
    const QString script = ABase + QStringLiteral(".scad");
    QSaveFile file(script);
    if (!file.open(QIODevice::WriteOnly)) throw Exception(file.errorString());
    file.write(OpenSCADText::FileBytes(ALines));
    if (!file.commit()) throw Exception(file.errorString());
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TOpenSCADRenderer renderer(Setup().Language(), FLibraries);
    renderer.SetTimeoutMsec(FRenderTimeoutMsec);
    AField.SetAsBytes(renderer.Render(script, APerspective));
}

void TEmbedOpenSCADController::SetImageTo(TComponentOrm& AComponent, TOrmField& AField) {
    ConfigureOptions();
    const QStringList lines = FOpenSCAD->GetDesign(AComponent);
    Render(lines, NewFileBase(), false, AField);
}

void TEmbedOpenSCADController::SetBoardImageTo(TComponentOrm& AComponent, TCSGObject AKind,
                                               TOrmField& AField) {
    ConfigureOptions();
    Render(FOpenSCAD->BoardImageScript(AComponent, AKind), NewFileBase(), true, AField);
}

void TEmbedOpenSCADController::SetScriptImageTo(TComponentOrm& AComponent, const QStringList& AScript,
                                                TOrmField& AField) {
    ConfigureOptions();
    const QString name = TOpenSCADController::ItemScriptBaseName(AComponent);
    QString base = QDir(Setup().GetTemporalFolder()).filePath(name);
    if (FOptions.AskForPath) {
        const QString chosen = TInputDialogs::Current().SaveFileName(
            View(), FIntl.Caption, QDir::homePath(), name + QStringLiteral(".scad"),
            QStringLiteral("Folder to save (*.scad)"));
        if (!chosen.isEmpty()) {
            const QFileInfo info(chosen);
            base = info.dir().filePath(info.suffix().compare(QStringLiteral("scad"), Qt::CaseInsensitive) == 0
                                           ? info.completeBaseName()
                                           : info.fileName());
        }
    }
    QFile::remove(base + QStringLiteral(".scad"));
    QFile::remove(base + QStringLiteral(".png"));
    Render(FOpenSCAD->ItemScriptImageScript(AComponent, AScript), base, false, AField);
}

void TEmbedOpenSCADController::SetSTLImageTo(TComponentOrm& AComponent, const QString& ASTL,
                                             TOrmField& AField) {
    ConfigureOptions();
    const QString base =
        QDir(Setup().GetTemporalFolder()).filePath(QUuid::createUuid().toString(QUuid::Id128).toUpper());
    const QString model = base + QStringLiteral(".stl");
    QSaveFile file(model);
    if (!file.open(QIODevice::WriteOnly)) throw Exception(file.errorString());
    file.write(ASTL.toUtf8());
    if (!file.commit()) throw Exception(file.errorString());
    QFile::setPermissions(model, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Render(FOpenSCAD->STLImageScript(AComponent, !ASTL.isEmpty(), QFileInfo(model).fileName()), base, false,
           AField);
}

// Layout

void TEmbedOpenSCADController::ApplyViewLayout(TCustomViewLayout& ALayout) {
    if (ALayout.Width == 0 || ALayout.Height == 0) return;
    TViewController::ApplyViewLayout(ALayout);
    for (size_t i = 0; i < OptionEndings.size(); ++i)
        FOptions.*OptionMembers[i] = ALayout.*LayoutMembers[i];
    WriteCheckBoxes();
    SetOpacity(ALayout.Opacity);
    FOpenSCADEmbedWidth = qMax(0, ALayout.OpenSCADEmbedWidth);
    FColorsScheme = ALayout.OpenSCADColorsScheme;
    FPosition = ALayout.OpenSCADPosition;
    FSize = ALayout.OpenSCADSize;
}

void TEmbedOpenSCADController::SaveViewLayout(TCustomViewLayout& ALayout) {
    TViewController::SaveViewLayout(ALayout);
    if (TEmbedOpenSCADView* view = EmbedView())
        for (size_t i = 0; i < OptionEndings.size(); ++i)
            ALayout.*LayoutMembers[i] = view->CheckBoxes[i]->isChecked();
    ALayout.Opacity = FOptions.Opacity;
    ALayout.OpenSCADEmbedWidth = FOpenSCADEmbedWidth;
    const QSettings settings(QDir(QDir(ConfigFolder()).filePath(QStringLiteral("OpenSCAD")))
                                 .filePath(QStringLiteral("OpenSCAD.conf")),
                             QSettings::IniFormat);
    ALayout.OpenSCADColorsScheme =
        settings.value(QStringLiteral("3dview/colorscheme"), FColorsScheme).toString();
    const QString position = PointText(settings.value(QStringLiteral("window/position")));
    const QString size = PointText(settings.value(QStringLiteral("window/size")));
    ALayout.OpenSCADPosition = position.isEmpty() ? FPosition : position;
    ALayout.OpenSCADSize = size.isEmpty() ? FSize : size;
}

void TEmbedOpenSCADController::ViewClosing() {
    StopOpenSCAD();
}

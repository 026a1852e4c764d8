#pragma once

#include "ControllerOpenSCAD.h"
#include "Corvelan.ModuleController.h"
#include "ForeignWindows.h"
#include "IntlEmbedOpenSCAD.h"
#include "ItemDrawing.h"
#include "OpenSCADViewer.h"

#include <QDateTime>

#include <memory>
#include <optional>
#include <vector>

class TClockTimer;
class TEmbedOpenSCADView;
class TStartedProcess;

// The 3D viewer: OpenSCAD's own window shows the drawing of a component tree, and
// redraws whenever the watched script file changes. Run through the controllers manager
// it shows the narrow option window (unless OpenSCAD runs stand-alone) and starts
// OpenSCAD on the first drawing; created and never run, it only makes pictures through
// the console renderer. Every screen that draws applies the options of its context
// from the manufacturing parameters (Options...) before it draws.
class TEmbedOpenSCADController : public TViewController, public TItemDrawingService, public TOpenSCADViewer {
    Q_OBJECT

public:
    static constexpr int ResetViewDelayMsec = 2000;
    // Redraws requested closer together are written once, at this spacing.
    static constexpr int RedrawSpacingMsec = 500;
    static constexpr int StopWaitMsec = 2000;
    static constexpr int WindowLookupMsec = 10000;
    static constexpr int InitialEmbedWidth = 300;

    explicit TEmbedOpenSCADController(TSetup& ASetup);
    ~TEmbedOpenSCADController() override;

    void Run() override;
    void BringToFront() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    // Options of each calling context; every one selects drawing 1.
    void OptionsOrders();
    void OptionsLineOrders();
    void OptionsComponentOrders();
    void OptionsItems() override;
    void OptionsConfigTop() override;
    void OptionsConfigDetail() override;

    int WhichDrawing() const override { return FOptions.WhichDrawing; }
    void SetWhichDrawing(int ADrawing) override { FOptions.WhichDrawing = ADrawing; }
    void SetForceNewOpenSCAD(bool AValue) override { FForceNewOpenSCAD = AValue; }
    int Opacity() const override { return FOptions.Opacity; }
    void SetOpacity(int APercent) override;
    bool ExpandParts() const override { return FOptions.ExpandParts; }
    void SetExpandParts(bool AValue) override { FOptions.ExpandParts = AValue; }
    bool ShowAllDetails() const override { return FOptions.ShowAllDetails; }
    void SetShowAllDetails(bool AValue) override { FOptions.ShowAllDetails = AValue; }
    const TOpenSCADViewport& Viewport() const override { return FViewport; }
    void SetViewport(const TOpenSCADViewport& AViewport) override { FViewport = AViewport; }
    void SetViewport(const QString& ATranslation, const QString& ARotation,
                     const QString& ADistance) override {
        FViewport = {ATranslation, ARotation, ADistance};
    }
    QString GetViewportInfo() const override { return QStringLiteral("##"); }
    void SetAskForPath(bool AAsk) override { FOptions.AskForPath = AAsk; }
    void SetRenderTimeout(int AMsec) override { FRenderTimeoutMsec = AMsec; }
    void SetShowSelectedOne(bool AValue) { FOptions.ShowSelectedOne = AValue; }
    // The eight display options; with the option window open its check box follows.
    void SetDisplayOption(int AIndex, bool AValue);
    bool DisplayOption(int AIndex) const;
    bool ResetView() const { return FResetView; }
    const TOpenSCADOptions& Options() const { return FOptions; }

    // Keeps a copy of the tree, starts OpenSCAD on the first drawing (or when forced)
    // and writes the drawing into the watched file. A new OpenSCAD opens on the whole
    // model: the first drawing carries the camera of OpenSCAD's view all onto the parts it
    // draws, unless a camera is set.
    void ShowDraw(const TComponentOrm& ARoot) override;
    void ShowDraw(TComponentOrm& AComponent) override;

    // Pictures into AField through the console renderer; a failure raises and leaves
    // the field as it was.
    void SetImageTo(TComponentOrm& AComponent, TOrmField& AField) override;
    void SetBoardImageTo(TComponentOrm& AComponent, TCSGObject AKind, TOrmField& AField) override;
    void SetScriptImageTo(TComponentOrm& AComponent, const QStringList& AScript, TOrmField& AField) override;
    void SetSTLImageTo(TComponentOrm& AComponent, const QString& ASTL, TOrmField& AField) override;

    void SendWindowSizeCommand() override;
    void SendResetViewCommand() override;
    // The option window's buttons.
    void StepOpacity(bool ARaise, bool AShift);
    void NarrowView(bool AShift);
    void WideView(bool AShift);
    void ExplodeView();
    int OpenSCADEmbedWidth() const { return FOpenSCADEmbedWidth; }
    void SetOpenSCADEmbedWidth(int AWidth);
    // The OpenSCAD window glued to the left of the option window; nothing stand-alone.
    void PlaceOpenSCADWindow();

    bool Standalone() const { return FStandalone; }
    // The watched script file, and the private folder of OpenSCAD's own settings.
    const QString& TempFileName() const { return FTempFileName; }
    QString ConfigFolder() const;
    // Ends the OpenSCAD processes this instance started, and only those.
    void StopOpenSCAD();
    int RunningProcesses() const;
    int FileWrites() const { return FFileWrites; }
    TEmbedOpenSCADView* EmbedView() const;
    TForeignWindowService::TWindow OpenSCADWindow() const { return FOpenSCADWindow; }
    // The last line of the status area (the option window's, or kept while none).
    const QString& LastStatus() const { return FLastStatus; }

protected:
    void ApplyViewLayout(TCustomViewLayout& ALayout) override;
    void SaveViewLayout(TCustomViewLayout& ALayout) override;
    void ViewClosing() override;

private:
    void ReadContextOptions(const QString& APrefix, bool AOpacity = true);
    void ConfigureOptions();
    void RequestRedraw();
    void WriteDrawing();
    // The drawing a new OpenSCAD opens; false when it could not be framed.
    bool WriteOpeningDrawing();
    void StartOpenSCAD();
    void WriteOpenSCADSettings() const;
    void FindOpenSCADWindow();
    void SendKeys(TForeignWindowService::TKeys AKeys);
    void OnResetView();
    void ShowStatus(const QString& AText);
    void SetIntlViewTexts();
    void WireView();
    void ReadCheckBoxes();
    void WriteCheckBoxes();
    void ShowOpacity();
    QString NewFileBase() const;
    void Render(const QStringList& ALines, const QString& ABase, bool APerspective, TOrmField& AField);

    TIntlEmbedOpenSCAD FIntl;
    std::unique_ptr<TOpenSCADController> FOpenSCAD;
    TOpenSCADOptions FOptions;
    TOpenSCADViewport FViewport;
    std::unique_ptr<TComponentOrm> FDeploy;
    std::vector<std::unique_ptr<TStartedProcess>> FProcesses;
    std::unique_ptr<TClockTimer> FTimerResetView;
    std::unique_ptr<TClockTimer> FTimerRedraw;
    QDateTime FLastWrite;
    QString FTempFileName;
    QString FLibraries;
    QString FLastStatus;
    TForeignWindowService::TWindow FOpenSCADWindow = 0;
    QRect FPrevPlacement;
    bool FStandalone = false;
    bool FForceNewOpenSCAD = false;
    bool FResetView = true;
    bool FWindowLookedUp = false;
    int FOpenSCADEmbedWidth = InitialEmbedWidth;
    int FRenderTimeoutMsec = 0;
    int FFileWrites = 0;
    // The saved OpenSCAD settings of the layout, written before each start.
    QString FColorsScheme;
    QString FPosition;
    QString FSize;
};

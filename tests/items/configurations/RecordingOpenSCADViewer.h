#pragma once

#include "Corvelan.CustomController.h"
#include "OpenSCADViewer.h"

#include <QStringList>

#include <memory>

// A 3D viewer for tests: it draws nothing, records each call as a line ("ShowDraw",
// "SetWhichDrawing 2", ...) and keeps its copy of the last tree drawn.
class TRecordingOpenSCADViewer : public TCustomController, public TOpenSCADViewer {
    Q_OBJECT

public:
    explicit TRecordingOpenSCADViewer(TSetup& ASetup);
    ~TRecordingOpenSCADViewer() override;

    // Registers it as the viewer the screens open.
    static void Register();

    void BringToFront() override { Calls << QStringLiteral("BringToFront"); }
    void CloseView() override {}

    int WhichDrawing() const override { return FWhichDrawing; }
    void SetWhichDrawing(int ADrawing) override;
    void SetForceNewOpenSCAD(bool AValue) override;
    void OptionsConfigTop() override;
    void OptionsConfigDetail() override;
    void ShowDraw(const TComponentOrm& ARoot) override;
    int Opacity() const override { return FOpacity; }
    void SetOpacity(int APercent) override;
    bool ExpandParts() const override { return FExpandParts; }
    void SetExpandParts(bool AValue) override { FExpandParts = AValue; }
    bool ShowAllDetails() const override { return FShowAllDetails; }
    void SetShowAllDetails(bool AValue) override { FShowAllDetails = AValue; }
    const TOpenSCADViewport& Viewport() const override { return FViewport; }
    void SetViewport(const TOpenSCADViewport& AViewport) override { FViewport = AViewport; }
    QString GetViewportInfo() const override { return QStringLiteral("##"); }
    void SendWindowSizeCommand() override { Calls << QStringLiteral("SendWindowSizeCommand"); }
    void SendResetViewCommand() override { Calls << QStringLiteral("SendResetViewCommand"); }

    // The viewer's own copy of the last tree drawn; none before the first drawing.
    const TComponentOrm* Drawn() const { return FDrawn.get(); }
    int Draws() const { return FDraws; }

    QStringList Calls;

private:
    std::unique_ptr<TComponentOrm> FDrawn;
    int FDraws = 0;
    int FWhichDrawing = 1;
    int FOpacity = 100;
    bool FExpandParts = false;
    bool FShowAllDetails = false;
    TOpenSCADViewport FViewport;
};

// "piece:colour" of every node below the root, depth first; a null colour as <null>.
QStringList PieceColours(const TComponentOrm& ARoot);

#include "RecordingOpenSCADViewer.h"

TRecordingOpenSCADViewer::TRecordingOpenSCADViewer(TSetup& ASetup) : TCustomController(ASetup) {}

TRecordingOpenSCADViewer::~TRecordingOpenSCADViewer() = default;

void TRecordingOpenSCADViewer::Register() {
    TControllerClass::Register<TRecordingOpenSCADViewer>(TOpenSCADViewer::ClassName);
}

void TRecordingOpenSCADViewer::SetWhichDrawing(int ADrawing) {
    FWhichDrawing = ADrawing;
    Calls << QStringLiteral("SetWhichDrawing %1").arg(ADrawing);
}

void TRecordingOpenSCADViewer::SetForceNewOpenSCAD(bool AValue) {
    Calls << QStringLiteral("SetForceNewOpenSCAD ") + (AValue ? QStringLiteral("Y") : QStringLiteral("N"));
}

void TRecordingOpenSCADViewer::OptionsConfigTop() {
    FWhichDrawing = 1;
    Calls << QStringLiteral("OptionsConfigTop");
}

void TRecordingOpenSCADViewer::OptionsConfigDetail() {
    FWhichDrawing = 1;
    Calls << QStringLiteral("OptionsConfigDetail");
}

void TRecordingOpenSCADViewer::ShowDraw(const TComponentOrm& ARoot) {
    FDrawn = ARoot.Clone();
    ++FDraws;
    Calls << QStringLiteral("ShowDraw");
}

void TRecordingOpenSCADViewer::SetOpacity(int APercent) {
    FOpacity = APercent;
    Calls << QStringLiteral("SetOpacity %1").arg(APercent);
}

QStringList PieceColours(const TComponentOrm& ARoot) {
    QStringList colours;
    for (const auto& node : ARoot.Composition()) {
        const TOrmField& colour = node->Field(QStringLiteral("CD_COLOR"));
        colours << node->Field(QStringLiteral("DS_PIECE")).AsString() + u':' +
                       (colour.IsNull() ? QStringLiteral("<null>") : colour.AsString())
                << PieceColours(*node);
    }
    return colours;
}

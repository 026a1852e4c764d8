#include "ConfigurationDrawing.h"

#include "ConfigEditBracket.h"
#include "Corvelan.Exceptions.h"

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

// The columns of one drawing's placement, without their drawing number.
QStringList PlacementColumns() {
    QStringList columns{QStringLiteral("USE_OPAC_"), QStringLiteral("OPACITY_"), QStringLiteral("HIDE_")};
    for (const QString& part : {QStringLiteral("POS"), QStringLiteral("ROT")})
        for (const QChar axis : {u'X', u'Y', u'Z'})
            columns << QStringLiteral("FORMULA_") + part + u'_' + axis + u'_';
    return columns;
}

QString Numbered(const QString& AColumn, int ADrawing) {
    return AColumn + QString::number(ADrawing);
}

void CheckSecondOrThird(int ADrawing) {
    if (ADrawing != 2 && ADrawing != 3)
        throw Exception(QStringLiteral("There is no drawing %1 to copy into or clear.").arg(ADrawing));
}

} // namespace

namespace ConfigurationDrawing {

int DrawingOfTab(int ATabIndex) {
    return ATabIndex >= 0 && ATabIndex <= 2 ? ATabIndex + 1 : 1;
}

std::unique_ptr<TComponentOrm> BuildRoot(TConfigurationDeploy& ADeploy, const TDrawRequest& ARequest) {
    auto root = std::make_unique<TComponentOrm>(ARequest.Item.DisplayFormats());
    root->Edit();
    root->Field(QStringLiteral("CD_COMPONENT"))
        .SetAsString(ARequest.Item.Field(QStringLiteral("CD_ITEM")).AsString());
    root->AssignDataFrom(ARequest.Item);
    root->Post();
    ADeploy.SetShowSelected(ARequest.Parameters.Field(QStringLiteral("SHOW_SELECTED_ONE")).AsString() == Yes);
    const TOrmField& selected = ARequest.Parameters.Field(QStringLiteral("CD_COLOR_SELECTED"));
    const QString colour = selected.IsNull() ? DefaultSelectionColor : selected.AsString();
    ADeploy.SetDeploy(root->Composition(), ARequest.Configuration, colour, false);
    return root;
}

TOpenSCADViewer& Draw(TConfigurationDeploy& ADeploy, TOpenSCADViewer* AExisting,
                      const std::function<TOpenSCADViewer&()>& AOpenViewer, const TDrawRequest& ARequest) {
    if (AExisting) AExisting->SetWhichDrawing(DrawingOfTab(ARequest.DrawingTab));
    const std::unique_ptr<TComponentOrm> root = BuildRoot(ADeploy, ARequest);
    TOpenSCADViewer& viewer = AOpenViewer();
    viewer.SetForceNewOpenSCAD(ARequest.ForceNewOpenSCAD);
    if (ARequest.ItemStackEmpty)
        viewer.OptionsConfigTop();
    else
        viewer.OptionsConfigDetail();
    viewer.ShowDraw(*root);
    return viewer;
}

int DeclinedOpacity(int AOpacity, bool AShift) {
    int opacity = AOpacity - (AShift ? 1 : 10);
    if (!AShift)
        while (opacity % 10 != 0)
            ++opacity;
    return std::max(opacity, 0);
}

int RaisedOpacity(int AOpacity, bool AShift) {
    int opacity = AOpacity + (AShift ? 1 : 10);
    if (!AShift)
        while (opacity % 10 != 0)
            --opacity;
    return std::min(opacity, 100);
}

void CloneMainDrawing(TCustomOrm& AMember, int ADrawing) {
    CheckSecondOrThird(ADrawing);
    WithinEdit(AMember, [&] {
        AMember.Field(Numbered(QStringLiteral("USE_DRAWING_"), ADrawing)).SetAsString(Yes);
        for (const QString& column : PlacementColumns()) {
            const TOrmField& main = AMember.Field(Numbered(column, 1));
            if (!main.IsNull()) AMember.Field(Numbered(column, ADrawing)).Assign(main);
        }
        return 0;
    });
}

void CleanDrawing(TCustomOrm& AMember, int ADrawing) {
    CheckSecondOrThird(ADrawing);
    WithinEdit(AMember, [&] {
        AMember.Field(Numbered(QStringLiteral("USE_DRAWING_"), ADrawing)).SetAsString(No);
        for (const QString& column : PlacementColumns())
            AMember.Field(Numbered(column, ADrawing)).Clear();
        return 0;
    });
}

void ApplyOpacityFlag(TCustomOrm& AMember, int ADrawing) {
    WithinEdit(AMember, [&] {
        const bool transparent =
            AMember.Field(Numbered(QStringLiteral("OPACITY_"), ADrawing)).AsInteger() == 0;
        AMember.Field(Numbered(QStringLiteral("USE_OPAC_"), ADrawing)).SetAsString(transparent ? No : Yes);
        return 0;
    });
}

} // namespace ConfigurationDrawing

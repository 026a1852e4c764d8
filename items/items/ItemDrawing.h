#pragma once

#include "ManufacturingTypes.h"
#include "ModelItems.h"
#include "ORMComponent.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The 3D drawing service as the item screen uses it: renders into a picture field or
// shows a component. The drawing screen registered under DrawingServiceClass provides it.
class TItemDrawingService {
public:
    virtual ~TItemDrawingService() = default;

    virtual void OptionsItems() = 0;
    virtual void OptionsConfigDetail() = 0;
    virtual void OptionsConfigTop() = 0;
    // Which of the three stored placements of the configuration rows is drawn.
    virtual void SetWhichDrawing(int ANumber) = 0;
    virtual void SetViewport(const QString& ATranslation, const QString& ARotation,
                             const QString& ADistance) = 0;
    virtual void SetExpandParts(bool AExpand) = 0;
    virtual void SetAskForPath(bool AAsk) = 0;
    // A render that has not ended after that many milliseconds is stopped and fails.
    virtual void SetRenderTimeout(int AMsec) = 0;

    // Each loads the PNG picture into AField, or fails leaving it as it was.
    virtual void SetImageTo(TComponentOrm& AComponent, TOrmField& AField) = 0;
    virtual void SetBoardImageTo(TComponentOrm& AComponent, TCSGObject AKind, TOrmField& AField) = 0;
    virtual void SetScriptImageTo(TComponentOrm& AComponent, const QStringList& AScript,
                                  TOrmField& AField) = 0;
    virtual void SetSTLImageTo(TComponentOrm& AComponent, const QString& ASTL, TOrmField& AField) = 0;
    virtual void ShowDraw(TComponentOrm& AComponent) = 0;
};

// The configuration editor as the item screen uses it; the editor registered under
// ConfigurationEditorClass provides it.
class TItemConfigurationEditor {
public:
    virtual ~TItemConfigurationEditor() = default;

    // False, having said why, while the editor is in the middle of an edit.
    virtual bool ShowConfiguration(TItemOrm& AItem) = 0;
    // Asks, deletes the rows of the loaded item, calls the hook and closes.
    virtual void DeleteConfiguration() = 0;
    virtual void SetOnDeletedConfiguration(std::function<void()> AHook) = 0;
};

// How the item screen tells drawing kinds apart.
enum class TDrawingGroup { Configurable, Board, Specific, Other };

// The configuration and drawing operations of the item screen: the checks and copies of
// the configuration, the three pictures, and the item's own drawing (STL model, photo,
// OpenSCAD script) with its first picture.
class TItemDrawing {
public:
    static inline const QString DrawingServiceClass = QStringLiteral("TEmbedOpenSCADController");
    static inline const QString ConfigurationEditorClass = QStringLiteral("TConfigurationsController");
    static constexpr int DefaultRenderTimeoutMsec = 60000;

    explicit TItemDrawing(TItemsModel& AModel) : FModel(AModel) {}

    static TDrawingGroup GroupOf(const QString& ACSGObject);
    // A line holds "MODULE" and "MOD" followed by the trimmed code, in upper case.
    static bool ModuleNameCorresponds(const QStringList& AScript, const QString& AItemCode);
    // The STL model as ASCII text: ASCII files as they are, binary ones converted;
    // nothing for a file that is neither.
    static std::optional<QString> STLText(const QByteArray& AContent);

    // Creating or copying a configuration: the refusal, or empty.
    static QString ConfigurationRefusal(const TItemOrm& AShown);
    // Copies the origin's configuration rows onto the shown item in one transaction and
    // answers the text to show; a failing copy raises and shows nothing.
    QString CopyConfigurationFrom(const TItemOrm& AShown, const QString& AOrigin);

    // Renders picture 1, 2 or 3 of a configured item and writes it into the item row
    // at once. Answers the failure to show, or empty; the picture stays on failure.
    QString RenderPicture(TItemDrawingService& AService, TItemOrm& AShown, int ANumber);
    // Clears the picture in the record only; it is stored with the next accepted edit.
    static void ClearPicture(TItemOrm& AShown, int ANumber);
    // The item's configuration expanded into a component tree, as drawn.
    std::unique_ptr<TComponentOrm> DeployedComponent(TItemOrm& AShown);
    // The item as a one-part component placed at the origin.
    static std::unique_ptr<TComponentOrm> GetComponentFromItem(const TItemOrm& AItem);

    // Loading a model, a photo or a script into the edited item: the refusal, or empty.
    static QString LoadSTLRefusal(const TItemOrm& AEdited);
    static QString LoadPhotoRefusal(const TItemOrm& AEdited);
    static QString ImportScriptRefusal(const TItemOrm& AEdited);
    // Takes the file's model in place of script and model; answers TextAFileImported, or
    // the refusal of a file that is no STL model (the item unchanged).
    static QString LoadSTL(TItemOrm& AEdited, const QByteArray& AContent);
    static QString LoadPhoto(TItemOrm& AEdited, const QByteArray& AContent);

    // Renders picture 1 of the edited item from its board measures, STL model or
    // script. Answers TextModuleNameMissing when the script lacks the item's module, else
    // empty; a failing render raises and leaves the picture as it was.
    static QString ProduceImage(TItemDrawingService& AService, TItemOrm& AEdited, const QStringList& AScript,
                                bool AAskForPath = false);
    // The same for Accept, which goes on whatever happens: a failure is answered as text.
    static QString ProduceImageForSave(TItemDrawingService* AService, TItemOrm& AEdited,
                                       const QStringList& AScript);
    // The three pictures, the script and the model cleared.
    static void CleanDrawing(TItemOrm& AEdited);

private:
    TItemsModel& FModel;
};

#pragma once

#include "ItemDrawing.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;
class TControllersManager;
class TCustomController;
class TSetup;

// A drawing service made from the controllers' registry by class name, not shown, and
// freed with the holder; empty while no such screen is registered.
class TDrawingServiceHolder {
public:
    explicit TDrawingServiceHolder(TSetup& ASetup);
    ~TDrawingServiceHolder();
    TDrawingServiceHolder(const TDrawingServiceHolder&) = delete;
    TDrawingServiceHolder& operator=(const TDrawingServiceHolder&) = delete;

    TItemDrawingService* Service() const { return FService; }

private:
    std::unique_ptr<TCustomController> FController;
    TItemDrawingService* FService = nullptr;
};

// The drawing and configuration buttons of the item screen with their dialogs. Each
// command takes the record it works on and answers the text for the form's message line.
class TItemDrawingCommands {
public:
    static inline const QString STLFilter = QStringLiteral("OpenSCAD files (*.stl *.STL)");
    static inline const QString ScriptFilter = QStringLiteral("OpenSCAD files (*.scad)");

    TItemDrawingCommands(TItemsModel& AModel, TSetup& ASetup, QWidget* AParent);

    // The render, picture and preview commands stay disabled while this is false.
    static bool ServiceAvailable();

    static bool ConfigurationEditorAvailable();
    // The configuration editor opened (or reused) on the shown item.
    void ShowConfiguration(TControllersManager& AManager, TItemOrm& AShown);
    // The same after the checks of a new configuration; answers the refusal, or empty.
    QString CreateConfiguration(TControllersManager& AManager, TItemOrm& AShown);
    // The editor deletes the shown item's configuration after its own question; the item
    // then says it has none.
    void DeleteConfiguration(TControllersManager& AManager, TItemOrm& AShown);

    // Asks the origin's code and copies its configuration.
    QString CopyConfigurationFrom(const TItemOrm& AShown);
    QString RenderPicture(TItemOrm& AShown, int ANumber);
    // Shows the item with its configuration in the drawing screen, opened or reused.
    void Preview(TControllersManager& AManager, TItemOrm& AShown);

    // Each asks for the file, loads it into the edited item and, for a model or a script,
    // produces picture 1. AScript is the script editor's text.
    QString LoadSTL(TItemOrm& AEdited, const QString& AScript);
    QString LoadPhoto(TItemOrm& AEdited, const QString& AFilter);
    QString ImportScript(TItemOrm& AEdited, QString& AScript);
    QString ProduceImage(TItemOrm& AEdited, const QString& AScript);
    // Accept's render: its failure is answered, never raised.
    QString ProduceImageForSave(TItemOrm& AEdited, const QString& AScript);

    void SaveDrawing();
    void EditDrawing();

private:
    TItemConfigurationEditor* ConfigurationEditor(TControllersManager& AManager);
    // The content of the file the user chose; none when cancelled or unreadable (AError).
    std::optional<QByteArray> ReadChosenFile(const QString& ATitle, const QString& AFilter, QString& AError);
    static QStringList Lines(const QString& AScript);

    TItemsModel& FModel;
    TSetup& FSetup;
    QPointer<QWidget> FParent;
};

#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class TControllersManager;
class TItemDrawingCommands;
class TItemOrm;

// What the drawing buttons need of the item screen they sit on.
struct TItemDrawingHost {
    // The item shown (view mode) and the item being edited (edit mode); null when none.
    std::function<TItemOrm*()> Shown;
    std::function<TItemOrm*()> Edited;
    // The form's message line.
    std::function<void(const QString&)> Message;
    // Shows the record's values again (after a render, a load, a cleaning).
    std::function<void()> Refresh;
    // Reads the shown item again from the database (after a configuration was copied).
    std::function<void()> Reload;
    // The script editor's text.
    std::function<QString()> Script;
    std::function<void(const QString&)> SetScript;
    // The filter of the photo dialog (the enterprise's FILTER_IMAGES).
    std::function<QString()> PhotoFilter;
    TControllersManager* Manager = nullptr;
};

// The configuration, picture and specific-drawing buttons of the item screen with the
// three pictures. Which buttons show follows the item's HAS_CONFIGURATION; the render,
// preview and configuration buttons stay disabled while their services are not
// registered. SpecificDrawBar holds the specific-drawing tab's own buttons and picture.
class TItemDrawingPanel : public QWidget {
    Q_OBJECT

public:
    explicit TItemDrawingPanel(QWidget* AParent = nullptr);

    // Each button calls its command with the host's records; the commands must outlive the panel.
    void Bind(TItemDrawingCommands& ACommands, TItemDrawingHost AHost);
    // The buttons for that item (none: all hidden).
    void ShowItem(const TItemOrm* AItem);
    // The item's three pictures beside the buttons.
    void ShowPictures(const TItemOrm* AItem);
    // The item's drawing on the specific-drawing bar.
    void ShowDrawing(const TItemOrm* AItem);
    void SetEditing(bool AEditing);
    void ApplyTexts();

    QPushButton* BtnShowConfiguration = nullptr;
    QPushButton* BtnDeleteConfiguration = nullptr;
    QPushButton* BtnCreateConfiguration = nullptr;
    QPushButton* BtnCopyConfigFrom = nullptr;
    QPushButton* BtnDrawOpenSCAD = nullptr;
    std::array<QPushButton*, 3> BtnGetItemImage{};
    std::array<QPushButton*, 3> BtnClearItemImage{};
    std::array<QLabel*, 3> ImagePNG{};
    QPushButton* BtnLoadSTL = nullptr;
    QPushButton* BtnLoadPhoto = nullptr;
    QPushButton* BtnCleanDrawing = nullptr;

    QWidget* SpecificDrawBar = nullptr;
    QLabel* ImageIMG_DRAW = nullptr;
    QPushButton* BtnImportDrawing = nullptr;
    QPushButton* BtnSaveDrawing = nullptr;
    QPushButton* BtnEditDrawing = nullptr;
    QPushButton* BtnCleanDrawingSD = nullptr;
    QPushButton* BtnProduceImage = nullptr;

private:
    void Wire(QPushButton* AButton, std::function<void()> ABody);
    void Report(const QString& AText);
    void UpdateButtons();

    TItemDrawingCommands* FCommands = nullptr;
    TItemDrawingHost FHost;
    bool FHasConfiguration = false;
    // Why the shown item cannot have a configuration; empty when it can.
    QString FConfigurationRefusal;
    bool FHasItem = false;
    bool FEditing = false;
};

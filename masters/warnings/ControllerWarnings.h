#pragma once

#include "ControllerMasterData.h"
#include "IntlWarnings.h"
#include "ModelWarnings.h"

class TWarningsView;

// The warnings screen: the colour chooser writes the edited record as it changes, and
// the sound commands write the shown warning at once, outside the edit cycle.
class TWarningsController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TWarningsController(TSetup& ASetup);

    TWarningsModel& Model() const { return static_cast<TWarningsModel&>(MasterModel()); }
    TWarningsView* WarningsView() const;

    void OnClick_ImportSound();
    void OnClick_DeleteSound();
    // The names of the last dropped files that are MP3 sounds; a drop stores nothing.
    const QStringList& DroppedSounds() const { return FDroppedSounds; }

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    QString DragClass() const override { return QStringLiteral("TWarningOrm"); }
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;
    void Search(const QString& AText) override;

private:
    void ColorChosen();
    void ColorDeleted();
    void SoundFilesDropped(const QStringList& APaths);

    TIntlWarnings FIntlWarnings;
    QStringList FDroppedSounds;
};

#pragma once

#include "ControllerMasterData.h"
#include "IntlSynonyms.h"
#include "ModelSynonyms.h"

class TSynonymsView;

// The synonyms screen. Constructed and never run, it is also the synonyms lookup of
// the screens that show or expand formulas.
class TSynonymsController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TSynonymsController(TSetup& ASetup);

    TSynonymsModel& Model() const { return static_cast<TSynonymsModel&>(MasterModel()); }
    TSynonymsView* SynonymsView() const;
    TSynonymDictionary GetSynonyms() const { return Model().GetSynonyms(); }

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    QString DragClass() const override { return QStringLiteral("TSynonymOrm"); }
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;
    void Cloned(const TCustomOrm& AOrigin) override;
    void Save(TCustomOrm& AEdited, TEditState AState) override;
    void OnClick_New() override;
    void OnClick_Modify() override;

private:
    // The list box shows the model's fields not assigned.
    void SetUnassignedFields();

    TIntlSynonyms FIntlSynonyms;
};

#pragma once

#include "ControllerMasterData.h"
#include "IntlTransports.h"
#include "ModelTransports.h"

class TTransportsView;

// The carriers screen: the list of carriers, the edit page with the currency (taken
// from a pick of the currencies screen, from a dropped currency, cleared by Delete while
// editing) and the documents of the shown carrier. Opened by the name
// "TTransportsController", also as a picker; its rows are dragged as "TTransportOrm"
// and the code onto the carrier fields of other screens.
class TTransportsController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TTransportsController(TSetup& ASetup);
    ~TTransportsController() override;

    TTransportsModel& Model() const { return static_cast<TTransportsModel&>(MasterModel()); }
    TTransportsView* TransportsView() const;

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QString DragClass() const override { return QStringLiteral("TTransportOrm"); }
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;
    void RecordShown(const TCustomOrm* ARecord) override;

private:
    void SetUpDocuments();

    TIntlTransports FIntlTransports;
};

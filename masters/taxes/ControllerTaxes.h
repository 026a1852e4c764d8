#pragma once

#include "ControllerMasterData.h"
#include "IntlTaxes.h"
#include "ModelTaxes.h"

#include <QDateTime>

class TTaxesView;

// The taxes screen, and without a window the tax lookup of the document screens.
class TTaxesController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TTaxesController(TSetup& ASetup);

    TTaxesModel& Model() const { return static_cast<TTaxesModel&>(MasterModel()); }
    TTaxesView* TaxesView() const;
    // The tax of that code as a new record owned by the caller (see TTaxesModel).
    std::unique_ptr<TTaxOrm> GetTaxRow(const QDateTime& ADate, const QString& ACode) const {
        return Model().GetTaxRow(ADate, ACode);
    }

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    QString DragClass() const override { return QStringLiteral("TTaxOrm"); }
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;

private:
    TIntlTaxes FIntlTaxes;
};

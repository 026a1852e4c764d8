#pragma once

#include "Corvelan.DBCustomModel.h"
#include "ORMGetLinsDlnSls.h"

#include <memory>
#include <vector>

class TControllersManager;
class TSetup;

using TGetLinDlnSlsList = std::vector<std::unique_ptr<TGetLinDlnSlsOrm>>;

// The delivery-note lines still to invoice, read under the progress window.
class TGetLinsDlnSlsModel : public TDBCustomModel {
public:
    static inline const QString ProgressTitle =
        QStringLiteral("Cargando Líneas de Albarán Pendientes de Facturar");

    TGetLinsDlnSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                        bool AInitialize);
    ~TGetLinsDlnSlsModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}

    // The filter's pending lines, each marked SELECTED; the progress window is opened
    // through the manager. Cancel in it gives an empty list, never a part of one.
    TGetLinDlnSlsList GetPendingLines(const TFilterDlnSlsOrm& AFilter, TSetup& ASetup,
                                      TControllersManager& AManager);
    // The stored delivery-note line; nullptr when there is none.
    std::unique_ptr<TCustomOrm> ReadNoteLine(const QString& AId, qint64 ALine) const;
    // The progress window's Cancel.
    void OnCancelProcess() { FCanceled = true; }
    bool Canceled() const { return FCanceled; }

private:
    bool FCanceled = false;
};

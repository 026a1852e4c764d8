#pragma once

#include "ControllerParamsSettings.h"

#include <QPointer>

#include <memory>
#include <vector>

class QPushButton;
class TComboPair;
class TParametersModel;
class TParamsEnterpriseView;
class TQuery;

// The enterprise data screen: name, address and fiscal data, currency, report
// groups, display formats, file filters, default copies and address types of the
// enterprise. Accept saves the screen's own columns onto the newest PARAMETERS row;
// the rest of the program takes the new values at the next login. The currency and
// address-type lists take a pick from their screens (opened by class name), a
// dropped record of their class, and Delete to clear the column while editing.
// Opened by the name "TParamsEnterpriseController".
class TParamsEnterpriseController : public TParamsSettingsController {
    Q_OBJECT

public:
    explicit TParamsEnterpriseController(TSetup& ASetup);
    ~TParamsEnterpriseController() override;

    // Message 1 from the currencies or a document module re-reads its list.
    void MessageListener(int ASenderID, int AMessageID) override;
    TParamsEnterpriseView* EnterpriseView() const;

protected:
    QStringList OwnColumns() const override;
    TFormSettingsView* CreateSettingsView() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;

private:
    // A code column shown as a pair of lists of another table.
    struct TLookup {
        QString Column;
        TQuery* List;
        void (TParametersModel::*Refresh)();
        QString CodeField;
        QString DescriptionField;
        QString RecordClass; // taken by drops and picks; empty: neither
        QString PickerClass;
        QPointer<QPushButton> Picker;
    };

    void DefineLookups();
    void WireLookup(const TLookup& ALookup);
    void RefreshLookup(const TLookup& ALookup);
    void RefreshLookups(const QStringList& AColumns);
    void OpenPicker(const TLookup& ALookup);
    void TakeCode(const TLookup& ALookup, const QString& ACode);
    void DisableUnregisteredPickers();
    void SetUpAttachments();
    QString Filter(const QString& AColumn) const;

    std::vector<TLookup> FLookups;
};

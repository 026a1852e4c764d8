#pragma once

#include "ControllerParty.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.Exceptions.h"
#include "ModelParty.h"
#include "ViewTradeParty.h"

// The frame of a trade party's screen: its list, orders, card and the lookup lists that
// messages re-read. AParty names the columns (CUSTOMER: CD_CUSTOMER, DS_CUSTOMER_TYPE…),
// ASpanishNoun the order captions ("Cliente").
TPartyScreenDef TradePartyScreen(TAppModule AModule, const QString& AParty, const QString& ARecordClass,
                                 const QString& ASpanishNoun, TAppModule ATypesModule);
// The twelve lookups of a trade party, its own type fourth: the General tab's, then the two
// discounts. ATypes names the type lookup ("CustomerTypes"), its picker and its record class.
QList<TPartyLookupDef> TradePartyLookups(const QString& AParty, const QString& ATypes,
                                         const QString& ATypesPicker, const QString& ATypeRecord);

// What the customer and supplier screens share beyond the party frame: their editors
// bound by field, the billing lists and VAT radios, Delete on the billing lists, the
// lookups placed on the General and Economic tabs, the attached files of the shown
// party and the button that pushes the party being modified into the older accounting.
class TTradePartyController : public TPartyController {
    Q_OBJECT

public:
    TTradePartyController(TSetup& ASetup, const TPartyScreenDef& ADef);

    TTradePartyView* TradeView() const { return static_cast<TTradePartyView*>(View()); }
    // Pushes the party being modified, as its editors show it, and takes its account code.
    void OnClick_SincroWithAccounting();

protected:
    virtual TTradePartyView* CreateTradeView() = 0;
    // Pushes the stored party into the older accounting with the values of AEdited; answers
    // the subaccount code.
    virtual QString PushParty(const TCustomOrm& AEdited) = 0;
    TPartyView* CreatePartyView() final;
    // Registers and binds every edit, check and list of the view (the code first, checks
    // in AUnregistered left as they are), the VAT radios, the lookups, the free fields and
    // the documents of the store.
    void RegisterTradeEditors(const QList<TPartyLookupDef>& ALookups, const QStringList& AUnregistered,
                              const std::array<TPartyFreeField, 10>& AFreeFields, TAttachmentStore AFiles);
    // The texts both screens' editors share, in the user's language.
    void ApplyTradeTexts();
    void FillBillingLists(const QList<TPartyChoice>& APeriods, const QList<TPartyChoice>& ARules);
    // The files of the shown party through its model; a file needs a shown party.
    template <class TModel> TAttachmentStore AttachmentsOf(TModel& AModel);
    // A column of the enterprise parameters; empty while they are not loaded.
    static QString EnterpriseParameter(const QString& AColumn);

    void SetIntlViewTexts() override;
    // The files of the shown party are listed again.
    void Shown(const TCustomOrm* AParty) override;
    void ShowExtras(const TCustomOrm* AParty) override;
    QWidget* CodeEditor() const override;
    QWidget* NameEditor() const override;
    QWidget* GeneralTab() const override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void OnRadioVATRegimeClick(int AIndex);
};

template <class TModel> TAttachmentStore TTradePartyController::AttachmentsOf(TModel& AModel) {
    const TAttachmentTable& table = AModel.Definition().Files;
    const auto owner = [this] {
        const QString code = ShownCode();
        if (code.isEmpty()) throw ESilentAbort();
        return code;
    };
    TAttachmentStore store;
    store.List = [this, &AModel, table] {
        QList<TAttachmentStore::TEntry> entries;
        const QString code = ShownCode();
        if (code.isEmpty()) return entries;
        for (AModel.RefreshFiles(code); !AModel.FilesEof(); AModel.NextFile()) {
            const auto file = AModel.GetCurrentFile();
            entries.append({file->Field(table.IdColumn).AsInteger(), file->Field(table.NameColumn).AsString(),
                            file->Field(table.DateColumn).AsDateTime().date()});
        }
        return entries;
    };
    store.Exists = [&AModel, owner](const QString& AName) {
        return AModel.FileExistsPreviously(owner(), AName);
    };
    store.Import = [&AModel, owner](const QString& APath) { AModel.ImportFile(owner(), APath); };
    store.Replace = [&AModel, owner](const QString& APath) { AModel.ReplaceFile(owner(), APath); };
    store.Delete = [&AModel](qint64 AId) { AModel.DeleteFile(AId); };
    store.Export = [&AModel](const QString& AFolder, qint64 AId) { return AModel.ExportFile(AFolder, AId); };
    store.ExportTemp = [&AModel](const QString& AFolder, qint64 AId) {
        return AModel.ExportFileTemp(AFolder, AId);
    };
    return store;
}

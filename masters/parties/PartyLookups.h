#pragma once

#include "Corvelan.Modes.h"
#include "Corvelan.ProfileOptions.h"
#include "DMParties.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class TComboPair;
class TCustomController;
class TCustomOrm;
class TFormCustomView;
class TPartyModel;

// A code column of a party chosen from one of its model's lookup lists.
struct TPartyLookupDef {
    QString Name;   // names the pair "Pair<Name>" and the list button "BtnList<Name>"
    QString Column; // the party's column
    TPartyLookup Kind;
    QString CodeField; // in the list and in a picked record
    QString DescriptionField;
    QString PickerClass;       // the catalog's screen, opened by class name
    QString KeyField;          // the key the picker locates
    QString RecordClass;       // cards of this class dropped on the pair are taken
    QString PercentField = {}; // a third list of that column (discounts)
    QString Option = {};       // the profile option that governs the lookup's controls; none when empty
    QString ButtonName = {};   // the list button's name when not "BtnList<Name>"
};

// What the list buttons of a screen's lookups do, and so when they are usable.
enum class TLookupButtons {
    WhileEditing,         // usable only while the screen edits; they open pickers
    PickAlways,           // always usable; the pick counts only while editing
    ScreenOutsideEditing, // always usable; outside editing they open the catalog's screen plainly
};

// A picker button's mode: the status the profile gives it (AUsable when granted in full),
// disabled when it would be usable but its screen's class is not registered.
TMode PickerButtonMode(TMode AStatus, TMode AUsable, const QString& APickerClass);

// The lookups of a party screen: each a pair of lists (codes, descriptions) over its
// model list, a list button that opens the catalog's screen as a picker by class name
// (Shift forces a new window; disabled while the class is not registered), cards of the
// catalog's record class dropped on the lists, and Delete to clear the column. Picks
// and drops act only while the screen edits; the screen's refusal check comes first,
// then the list is read again (a row made in the picker a moment ago shows) and the
// column takes the code.
class TPartyLookups : public QObject {
    Q_OBJECT

public:
    struct THost {
        std::function<bool()> Editing;
        std::function<void(const QString& AColumn, const QString& ACode)> SetColumn;
        std::function<QString(const QString& AColumn)> Column;
        // Why that code may not go into the lookup's column; empty accepts it. APicked is
        // the record handed by a picker, null for a dropped card.
        std::function<QString(const TPartyLookupDef&, const QString& ACode, const TCustomOrm* APicked)>
            Refusal;
        std::function<void(const QString&)> Status;
        TLookupButtons Buttons = TLookupButtons::WhileEditing;
        // A pick or a drop has been taken into the column; optional.
        std::function<void(const TPartyLookupDef&, const TCustomOrm* APicked)> Taken = {};
    };

    struct TLookup {
        TPartyLookupDef Def;
        TComboPair* Pair = nullptr;
        QComboBox* Percent = nullptr;
        QPushButton* Button = nullptr;
        QLabel* Label = nullptr;
    };

    // The list of a lookup, read again from its first row.
    using TRowsOf = std::function<TQuery&(const TPartyLookupDef&)>;

    TPartyLookups(TCustomController& AController, TPartyModel& AModel, THost AHost);
    // Lookups over lists of another model.
    TPartyLookups(TCustomController& AController, TRowsOf ARows, THost AHost);
    ~TPartyLookups() override;

    // Adds the lookup's row (label, lists, button) to the layout.
    TLookup& Add(const TPartyLookupDef& ADef, QWidget* AParent, QFormLayout* ALayout,
                 QLabel** ALabel = nullptr);
    const std::vector<std::unique_ptr<TLookup>>& Items() const { return FItems; }
    TLookup* Find(const QString& AName) const;
    // Registers the lists as active while editing and each list button as the host's
    // Buttons say; a button whose class is not registered stays disabled. A lookup with an
    // option takes the profile's status of it (AStatus): the lists with the default
    // fmEdit, the button with its own default, and the label hides when the option does.
    void RegisterModes(TFormCustomView& AView, const TOptionStatusFunc& AStatus = {}) const;

    void RefreshRows(const TLookup& ALookup);
    void RefreshAll();
    // The lookups over that list read it again.
    void RefreshKind(TPartyLookup AKind);
    // The lists show the record's values.
    void ShowColumns();

    void OpenPicker(const TLookup& ALookup);
    // A pick (APicked set) or a dropped card's code.
    void Take(const TLookup& ALookup, const QString& ACode, const TCustomOrm* APicked);
    void Clear(const TLookup& ALookup);

private:
    void Wire(TLookup& ALookup);
    void ShowPercent(const TLookup& ALookup);
    QString PercentText(const TQuery& AList, const QString& AField) const;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    TCustomController& FController;
    TRowsOf FRows;
    THost FHost;
    std::vector<std::unique_ptr<TLookup>> FItems;
};

#pragma once

#include "Corvelan.AppModules.h"
#include "Corvelan.LanguageLocation.h"

#include <QString>
#include <QStringList>

#include <vector>

// A text of a free-field screen in English and Spanish (UTF-8).
struct TFreeFieldsText {
    const char* English;
    const char* Spanish;
};

// A group of label boxes: the columns <Prefix><N> for N = First..Last, N written
// with two digits for the fields of entities and document headers.
struct TFreeFieldsGroupDef {
    QString Name;
    QString Prefix;
    int First;
    int Last;
    bool TwoDigits;
    TFreeFieldsText Text;

    QString Column(int ANumber) const;
    QStringList Columns() const;
};

struct TFreeFieldsTabDef {
    const char* Name;
    const char* Option; // the profile option that governs the tab
    TFreeFieldsText Text;
    std::vector<TFreeFieldsGroupDef> Groups;
};

// One free-field label screen as data: its module, caption and tabs.
struct TFreeFieldsScreenDef {
    TAppModule Module;
    const QString* Caption; // a text of TIntlCommon
    std::vector<TFreeFieldsTabDef> Tabs;

    // The label columns of every group, in tab and group order: the screen's share of the row.
    QStringList Columns() const;
};

namespace FreeFieldsScreens {
const TFreeFieldsScreenDef& Sheet();
const TFreeFieldsScreenDef& DocSls();
const TFreeFieldsScreenDef& DocPrs();
} // namespace FreeFieldsScreens

// The texts of a free-field screen in the user's language.
class TIntlFreeFields {
public:
    TIntlFreeFields(const TFreeFieldsScreenDef& AScreen, TLanguageLocation ALang);
    virtual ~TIntlFreeFields() = default;
    void ChangeLanguage(TLanguageLocation ALang);

    const TFreeFieldsScreenDef& Screen() const { return FScreen; }
    QString Caption;
    QString Text(const TFreeFieldsText& AText) const;
    // "Field N" / "Campo N".
    QString FieldCaption(int ANumber) const;

private:
    const TFreeFieldsScreenDef& FScreen;
    bool FSpanish = false;
};

class TIntlFreeFieldsSheet : public TIntlFreeFields {
public:
    explicit TIntlFreeFieldsSheet(TLanguageLocation ALang)
        : TIntlFreeFields(FreeFieldsScreens::Sheet(), ALang) {}
};

class TIntlFreeFieldsDocSls : public TIntlFreeFields {
public:
    explicit TIntlFreeFieldsDocSls(TLanguageLocation ALang)
        : TIntlFreeFields(FreeFieldsScreens::DocSls(), ALang) {}
};

class TIntlFreeFieldsDocPrs : public TIntlFreeFields {
public:
    explicit TIntlFreeFieldsDocPrs(TLanguageLocation ALang)
        : TIntlFreeFields(FreeFieldsScreens::DocPrs(), ALang) {}
};

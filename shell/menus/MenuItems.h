#pragma once

#include <QString>
#include <QStringList>

#include <span>

// What clicking a menu item does.
enum class TMenuAction {
    maNone,         // a header (opens its items) or an item without an action
    maScreen,       // opens the screen of Controller through the manager
    maQuit,         // closes the main window
    maGraphicMenu,  // opens the graphic menu
    maHelp,         // the help page "about" of the working menu
    maHelpAdmin,    // the administration help page
    maNews,         // the news page
    maContact,      // the contact page of the language
    maBugReport,    // the support portal
    maSpanish,      // language es_ES, stored
    maEnglish,      // language en_GB, stored
    maSpanishAdmin, // language es_ES, for this run only
    maEnglishAdmin, // language en_GB, for this run only
};

// One entry of a menu tree, listed in menu order; Level 0 is the menu bar, and an
// entry followed by deeper ones is a header that opens them. English and Spanish
// are UTF-8 captions; an entry with only English keeps that design text in both
// languages, and one with neither shows a text made from its name.
struct TMenuItemDef {
    const char* Name;
    int Level;
    const char* English;
    const char* Spanish;
    TMenuAction Action = TMenuAction::maNone;
    const char* Controller = nullptr;
    bool DesignedVisible = true;
    bool Separator = false;
};

// The working menu (MenuInvoicing) and the administration menu (MenuAdministration).
std::span<const TMenuItemDef> WorkingMenuItems();
std::span<const TMenuItemDef> AdministrationMenuItems();

// The caption in that language (Spanish true) as the item shows it.
QString MenuItemCaption(const TMenuItemDef& AItem, bool ASpanish);
bool IsHeader(std::span<const TMenuItemDef> AItems, std::size_t AIndex);

// The captions of one menu, each with a mnemonic ('&' before a letter or digit) that
// no other caption of the list has, compared without regard to case. A caption's own
// mnemonic stays; the others prefer the first letter of a word. "&&" is a literal '&'.
QStringList WithMnemonics(const QStringList& ACaptions);
// The mnemonic character of a caption, null when it has none.
QChar MnemonicOf(const QString& ACaption);

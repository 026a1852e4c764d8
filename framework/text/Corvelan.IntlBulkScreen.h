#pragma once

#include <QString>

// The texts every bulk editing screen shows, in the user's language: each screen's own
// texts fill them. A text a screen leaves empty keeps the control's own caption.
struct TIntlBulkScreen {
    QString TextTitle;
    QString TextExecuteSelect;
    QString TextSaveChanges;
    QString TextCancelQuery;
    QString TextViewQuery;
    QString TextCleanupPrevExists;
    QString TextCleanupMarked;
    QString TextCheckMarks;
    QString LabelNot;
    QString MenuItemCheckAll;
    QString MenuItemUncheckAll;
    QString MenuItemToggleChecks;
};

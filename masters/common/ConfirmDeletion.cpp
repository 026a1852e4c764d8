#include "ConfirmDeletion.h"

#include "Corvelan.CustomView.h"
#include "Corvelan.DBIntegrity.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.TextFormat.h"

bool ConfirmDeletion(TFormCustomView& AView, TDBIntegrity& AIntegrity, const QString& ACode,
                     TLanguageLocation ALanguage) {
    const TIntlCommon texts(ALanguage);
    AIntegrity.ClearOriginalValues();
    AIntegrity.AddOriginalValue(ACode);
    if (AIntegrity.IsReferenced()) {
        AView.ShowMessage(FormatText(texts.TextReferencedInTable, {ACode, AIntegrity.LastTableName()}));
        return false;
    }
    return TMessage::MessageFormRef(texts.TextAskForDelete, TMessageType::mtConfirmation, mbSiNo,
                                    TDefaultBtn::dbSecond, &AView) == TModalResult::mrYes;
}

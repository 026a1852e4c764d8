#include "ViewSynonyms.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Field names and synonyms are always typed in upper case.
void ForceUpperCase(QLineEdit* AEdit) {
    QObject::connect(AEdit, &QLineEdit::textChanged, AEdit, [AEdit](const QString& AText) {
        const QString upper = AText.toUpper();
        if (upper == AText) return;
        const int cursor = AEdit->cursorPosition();
        AEdit->setText(upper);
        AEdit->setCursorPosition(cursor);
    });
}

} // namespace

TSynonymsView::TSynonymsView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("SynonymsView"));
    LabelFieldName = AddEditor(QStringLiteral("LabelFieldName"), EditFIELD_NAME = new QLineEdit,
                               QStringLiteral("EditFIELD_NAME"));
    LabelSynonymName = AddEditor(QStringLiteral("LabelSynonymName"), EditSYNONYM_NAME = new QLineEdit,
                                 QStringLiteral("EditSYNONYM_NAME"));
    LabelSynonymTwo = AddEditor(QStringLiteral("LabelSynonymTwo"), EditSYNONYM_TWO = new QLineEdit,
                                QStringLiteral("EditSYNONYM_TWO"));
    LabelNotAssignedFields =
        AddEditor(QStringLiteral("LabelNotAssignedFields"), ListBoxNotAssignedFields = new QListWidget,
                  QStringLiteral("ListBoxNotAssignedFields"));
    ListBoxNotAssignedFields->setSelectionMode(QAbstractItemView::NoSelection);
    ListBoxNotAssignedFields->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (QLineEdit* edit : {EditFIELD_NAME, EditSYNONYM_NAME, EditSYNONYM_TWO})
        ForceUpperCase(edit);
}

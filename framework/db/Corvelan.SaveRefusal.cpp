#include "Corvelan.SaveRefusal.h"

#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.ORMClasses.h"

namespace {

// The database's refusal: the failure itself or one nested in it.
const EDatabaseError* RefusalIn(const std::exception& AFailure) {
    if (const auto* refusal = dynamic_cast<const EDatabaseError*>(&AFailure)) return refusal;
    const auto* nested = dynamic_cast<const std::nested_exception*>(&AFailure);
    if (!nested || !nested->nested_ptr()) return nullptr;
    try {
        std::rethrow_exception(nested->nested_ptr());
    } catch (const std::exception& inner) {
        // The nested failure lives as long as AFailure holds it.
        return RefusalIn(inner);
    } catch (...) {
    }
    return nullptr;
}

QString Quoted(TLanguageLocation ALanguage, const QStringList& ATexts) {
    return IsSpanishLanguage(ALanguage) ? u'«' + ATexts.join(QStringLiteral("», «")) + u'»'
                                        : u'"' + ATexts.join(QStringLiteral("\", \"")) + u'"';
}

// "The value "D1" of the field "Discount" no longer exists …", or empty when the record
// holds none of the constraint's columns.
QString MissingReferenceMeaning(TLanguageLocation ALanguage, const QSqlDatabase& AConnection,
                                const EFirebirdError& ARefusal, const TCustomOrm& ASaved,
                                const std::function<QString(const QString&)>& ACaption) {
    QStringList fields;
    QStringList values;
    for (const QString& column : ConstraintColumns(AConnection, ARefusal.Constraint())) {
        const TOrmField* field = ASaved.FindField(column);
        if (!field || field->IsNull()) continue;
        const QString caption = ACaption ? ACaption(column) : QString();
        fields << (caption.isEmpty() ? column : caption);
        values << field->AsString();
    }
    if (fields.isEmpty()) return QString();
    // One field, or several: English, then Spanish.
    static const char* const Texts[2][2] = {
        {"The value %1 of the field %2 no longer exists (another user may have deleted it): choose another "
         "one. Nothing was saved.",
         "El valor %1 del campo %2 ya no existe (puede que otro usuario lo haya borrado): elija otro. No se "
         "ha guardado nada."},
        {"The values %1 of the fields %2 no longer exist (another user may have deleted them): choose "
         "others. Nothing was saved.",
         "Los valores %1 de los campos %2 ya no existen (puede que otro usuario los haya borrado): elija "
         "otros. No se ha guardado nada."}};
    const char* text = Texts[fields.size() > 1 ? 1 : 0][IsSpanishLanguage(ALanguage) ? 1 : 0];
    return QString::fromUtf8(text).arg(Quoted(ALanguage, values), Quoted(ALanguage, fields));
}

} // namespace

QString SaveRefusalText(TLanguageLocation ALanguage, const QSqlDatabase& AConnection,
                        const std::exception& AFailure, const TCustomOrm* ASaved,
                        const std::function<QString(const QString&)>& ACaption) {
    const EDatabaseError* refusal = RefusalIn(AFailure);
    if (!refusal) return QString();
    const auto* firebird = dynamic_cast<const EFirebirdError*>(refusal);
    if (firebird && ASaved && IsMissingReference(*firebird)) {
        const QString meaning = MissingReferenceMeaning(ALanguage, AConnection, *firebird, *ASaved, ACaption);
        if (!meaning.isEmpty()) return DatabaseFailureText(ALanguage, meaning, *firebird);
    }
    return DatabaseFailureText(ALanguage, *refusal);
}

QString SearchFailureText(TLanguageLocation ALanguage, const std::exception& AFailure) {
    const EDatabaseError* failure = RefusalIn(AFailure);
    // A damage has the program's own message, as for a save.
    if (!failure) return QString();
    const TDatabaseFailure kind = FailureOf(*failure);
    if (kind == TDatabaseFailure::Other || kind == TDatabaseFailure::Damage) return QString();
    return DatabaseFailureText(ALanguage, *failure);
}

void SearchTellingFailure(TLanguageLocation ALanguage, const std::function<void()>& ASearch,
                          const std::function<void(const QString&)>& ATell) {
    QString told;
    try {
        ASearch();
        return;
    } catch (const std::exception& failure) {
        told = SearchFailureText(ALanguage, failure);
        if (told.isEmpty()) throw;
    }
    ATell(told);
    throw ESilentAbort();
}

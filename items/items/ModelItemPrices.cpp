#include "ModelItemPrices.h"

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"

#include <algorithm>

namespace {

// The row state after a number was typed over a price that was null or set.
TOrmStatus AfterNumber(TOrmStatus AState, bool AWasNull) {
    switch (AState) {
    case rsUnchanged:
        return AWasNull ? rsNew : rsModified;
    case rsDeleted:
        return rsModified;
    case rsModified:
    case rsNew:
        // A modified or new row always has a price.
        if (AWasNull) throw Exception(QStringLiteral("This is an imposible state"));
        return AState;
    default:
        return AState;
    }
}

// The row state after the price was emptied: a price never stored has nothing to undo.
TOrmStatus AfterEmpty(TOrmStatus AState, bool AWasNull) {
    switch (AState) {
    case rsUnchanged:
        return AWasNull ? rsUnchanged : rsDeleted;
    case rsNew:
        return rsUnchanged;
    case rsModified:
    case rsDeleted:
        return rsDeleted;
    default:
        return AState;
    }
}

QString WriteStatement(TOrmStatus AState) {
    switch (AState) {
    case rsNew:
        return QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE) VALUES (:prmCD_SCHEMA, "
                              ":prmCD_ITEM, :prmPRICE)");
    case rsModified:
        return QStringLiteral("UPDATE PRICE_LIST SET PRICE = :prmPRICE WHERE CD_SCHEMA = :prmCD_SCHEMA AND "
                              "CD_ITEM = :prmCD_ITEM");
    case rsDeleted:
        return QStringLiteral(
            "DELETE FROM PRICE_LIST WHERE CD_SCHEMA = :prmCD_SCHEMA AND CD_ITEM = :prmCD_ITEM");
    default:
        return QString();
    }
}

} // namespace

void TItemPrices::Load(TDBController& ADB, const QString& AItem) {
    auto query =
        ADB.GetQuery({QStringLiteral("SELECT S.CD_SCHEMA, CAST(:prmITEM AS VARCHAR(18)) AS CD_ITEM, "
                                     "P.PRICE FROM PRICE_SCHEMA S"),
                      QStringLiteral("LEFT JOIN PRICE_LIST P ON P.CD_SCHEMA = S.CD_SCHEMA AND P.CD_ITEM = "
                                     ":prmCD_ITEM"),
                      QStringLiteral("ORDER BY S.CD_SCHEMA")});
    query->SetParam(QStringLiteral("prmITEM"), AItem);
    query->SetParam(QStringLiteral("prmCD_ITEM"), AItem);
    std::vector<std::unique_ptr<TPriceListOrm>> rows;
    for (query->Open(); !query->Eof(); query->Next()) {
        auto row = std::make_unique<TPriceListOrm>(FFormats);
        TDBCustomModel::CopyRow(*query, *row);
        row->InViewIndex = static_cast<int>(rows.size());
        rows.push_back(std::move(row));
    }
    FRows = std::move(rows);
}

bool TItemPrices::Type(int AIndex, const QString& AText, const QLocale& ALocale) {
    TPriceListOrm& row = At(AIndex);
    const QString text = AText.trimmed();
    const bool wasNull = row.FPRICE->IsNull();
    row.Edit();
    try {
        if (text.isEmpty())
            row.FPRICE->Clear();
        else
            row.FPRICE->SetEditText(text, ALocale);
    } catch (const Exception&) {
        row.Cancel();
        return false;
    }
    TOrmStatus state = row.LineState;
    try {
        state = text.isEmpty() ? AfterEmpty(state, wasNull) : AfterNumber(state, wasNull);
    } catch (const Exception&) {
        row.Cancel();
        throw;
    }
    row.Post();
    row.LineState = state;
    return true;
}

bool TItemPrices::HasChanges() const {
    return std::any_of(FRows.begin(), FRows.end(),
                       [](const auto& row) { return row->LineState != rsUnchanged; });
}

void TItemPrices::Write(TDBController& ADB) const {
    TTransaction transaction(ADB);
    for (const auto& row : FRows) {
        const QString statement = WriteStatement(row->LineState);
        if (statement.isEmpty()) continue;
        auto query = ADB.GetQuery({statement});
        TDBCustomModel::BindRecord(*query, *row);
        query->ExecSQL();
    }
    transaction.Commit();
}

#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMClasses.h"
#include "Corvelan.Tools.h"

#include <gtest/gtest.h>

namespace {

const QList<TOrmColumn>& PieceColumns() {
    static const QList<TOrmColumn> columns{{QStringLiteral("CD_PIECE"), ftWideString, 10, true},
                                           {QStringLiteral("DS_PIECE"), ftWideString, 40},
                                           {QStringLiteral("QTY_UNITS"), ftFMTBcd, 3},
                                           {QStringLiteral("DIM_X"), ftFMTBcd, 2},
                                           {QStringLiteral("DTE_MADE"), ftDateTime}};
    return columns;
}

// A record declaring its columns from a list kept by the class, as the entity records do;
// or from the list given.
class TPieceOrm final : public TCustomOrm {
public:
    explicit TPieceOrm(const TDisplayFormats& formats = TDisplayFormats(),
                       const QList<TOrmColumn>& columns = PieceColumns())
        : TCustomOrm(formats), FColumns(columns) {
        Construct();
    }
    std::unique_ptr<TPieceOrm> CopyOfRecord() const {
        return std::unique_ptr<TPieceOrm>(new TPieceOrm(*this));
    }

protected:
    void Initialize() override { DeclareColumns(FColumns); }

private:
    TPieceOrm(const TPieceOrm& source) : TCustomOrm(source.DisplayFormats()) {
        ConstructAsCopyOf(source, false);
    }
    QList<TOrmColumn> FColumns;
};

void Fill(TPieceOrm& piece, const QString& code, const char* units) {
    piece.New();
    piece.Field(QStringLiteral("CD_PIECE")).SetAsString(code);
    piece.Field(QStringLiteral("QTY_UNITS")).SetAsString(QString::fromLatin1(units));
    piece.Post();
}

QString Code(const TCustomOrm& piece) {
    return piece.Field(QStringLiteral("CD_PIECE")).AsString();
}

} // namespace

// Every way to reach a field leads to the same field: what one writes, the others read,
// and a reference kept outlives fields added to the record after it.
TEST(RecordView, EveryWayToAFieldReadsWhatAnotherWrote) {
    TPieceOrm piece;
    TFieldHandle handle(QStringLiteral("QTY_UNITS"));
    TOrmField& kept = piece.Field(QStringLiteral("QTY_UNITS"));
    piece.New();
    using TReach = std::function<TOrmField&()>;
    const std::vector<std::pair<const char*, TReach>> ways{
        {"Field(i)", [&]() -> TOrmField& { return piece.DataSet().Field(2); }},
        {"FieldByName",
         [&]() -> TOrmField& { return piece.DataSet().FieldByName(QStringLiteral("qty_units")); }},
        {"FindField", [&]() -> TOrmField& { return *piece.FindField(QStringLiteral("QTY_UNITS")); }},
        {"handle", [&]() -> TOrmField& { return piece.Field(handle); }},
        {"kept", [&]() -> TOrmField& { return kept; }},
    };
    int units = 0;
    for (const auto& [writer, write] : ways) {
        write().SetAsInteger(++units);
        for (const auto& [reader, read] : ways) {
            EXPECT_EQ(&read(), &kept) << reader;
            EXPECT_EQ(read().AsInteger(), units) << writer << " -> " << reader;
        }
    }
    piece.AddField(ftWideString, QStringLiteral("PROP_COLOR"), 10).SetAsString(QStringLiteral("Oak"));
    kept.SetAsString(QStringLiteral("7.5"));
    piece.Field(QStringLiteral("CD_PIECE")).SetAsString(QStringLiteral("P1"));
    piece.Post();
    EXPECT_EQ(&piece.Field(QStringLiteral("QTY_UNITS")), &kept);
    EXPECT_EQ(piece.DataSet().Field(2).AsFixed(), TFixed::Parse(QStringLiteral("7.5")));
    EXPECT_EQ(piece.Field(QStringLiteral("PROP_COLOR")).AsString(), QStringLiteral("Oak"));
    EXPECT_EQ(piece.FindField(QStringLiteral("qty_units")), nullptr); // a record's names are as declared
}

// Records of a class share the definitions of their fields, copies too; their values are
// their own: a write on either side of a copy leaves the other as it was.
TEST(RecordView, ACopySharesTheDefinitionsAndNotTheValues) {
    auto source = std::make_unique<TPieceOrm>();
    Fill(*source, QStringLiteral("P1"), "2");
    const TPieceOrm other;
    auto copy = source->CopyOfRecord();
    for (int i = 0; i < source->DataSet().FieldCount(); ++i) {
        EXPECT_EQ(&copy->DataSet().Field(i).Definition(), &source->DataSet().Field(i).Definition());
        EXPECT_EQ(&other.DataSet().Field(i).Definition(), &source->DataSet().Field(i).Definition());
    }
    EXPECT_EQ(Code(*copy), QStringLiteral("P1"));
    EXPECT_EQ(copy->State(), dsBrowse);

    copy->Edit();
    copy->Field(QStringLiteral("CD_PIECE")).SetAsString(QStringLiteral("COPY"));
    copy->Post();
    EXPECT_EQ(Code(*source), QStringLiteral("P1"));

    auto second = source->CopyOfRecord();
    source->Edit();
    source->Field(QStringLiteral("QTY_UNITS")).SetAsInteger(9);
    source->Post();
    EXPECT_EQ(second->Field(QStringLiteral("QTY_UNITS")).AsInteger(), 2);
    EXPECT_EQ(Code(*copy), QStringLiteral("COPY"));
    EXPECT_EQ(copy->Field(QStringLiteral("QTY_UNITS")).AsInteger(), 2);

    // A copy outlives its source, and a copy of a copy shares as well.
    source.reset();
    const auto third = second->CopyOfRecord();
    EXPECT_EQ(Code(*third), QStringLiteral("P1"));
    EXPECT_EQ(third->Field(QStringLiteral("DIM_X")).DisplayFormat(),
              other.Field(QStringLiteral("DIM_X")).DisplayFormat());
}

// The definitions made once are those the display formats give each field: records made
// with other formats show theirs, and a list declared anew with the same columns finds them.
TEST(RecordView, TheSharedDefinitionsFollowTheDisplayFormats) {
    TDisplayFormats own;
    own.DimensionsFormat = QStringLiteral("0.0 mm");
    own.QuantityFormat = QStringLiteral("0.000");
    const TPieceOrm usual;
    const TPieceOrm measured(own);
    const TPieceOrm again(TDisplayFormats{});
    const TPieceOrm fromList(TDisplayFormats{},
                             QList<TOrmColumn>(PieceColumns().begin(), PieceColumns().end()));
    for (const char* name : {"DIM_X", "QTY_UNITS", "DTE_MADE"}) {
        const QString column = QString::fromLatin1(name);
        {
            TOrmField alone(column, usual.Field(column).Kind(), usual.Field(column).Size());
            TTools::AssignFormatField(alone, own);
            EXPECT_EQ(measured.Field(column).DisplayFormat(), alone.DisplayFormat()) << name;
            TOrmField plain(column, usual.Field(column).Kind(), usual.Field(column).Size());
            TTools::AssignFormatField(plain, TDisplayFormats());
            EXPECT_EQ(usual.Field(column).DisplayFormat(), plain.DisplayFormat()) << name;
        }
        EXPECT_EQ(&again.Field(column).Definition(), &usual.Field(column).Definition()) << name;
        EXPECT_EQ(&fromList.Field(column).Definition(), &usual.Field(column).Definition()) << name;
        EXPECT_NE(&measured.Field(column).Definition(), &usual.Field(column).Definition()) << name;
    }
    EXPECT_EQ(measured.Field(QStringLiteral("DIM_X")).DisplayFormat(), QStringLiteral("0.0 mm"));

    QList<TOrmColumn> twice = PieceColumns();
    twice.append({QStringLiteral("cd_piece"), ftWideString, 5});
    try {
        TPieceOrm refused(TDisplayFormats{}, twice);
        ADD_FAILURE() << "a name twice was taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Duplicate field name 'cd_piece'"));
    }
}

// What one record changes of its fields (a caption, read-only, a field of its own) stays
// on that record and its later copies: the class's other records and new ones keep theirs.
TEST(RecordView, WhatARecordChangesOfItsFieldsStaysOnIt) {
    TPieceOrm changed;
    TPieceOrm other;
    const auto before = changed.CopyOfRecord();
    changed.Field(QStringLiteral("DS_PIECE")).SetDisplayLabel(QStringLiteral("Description"));
    changed.Field(QStringLiteral("DIM_X")).SetReadOnly(true);
    TOrmField& color = changed.AddField(ftWideString, QStringLiteral("PROP_COLOR"), 10);
    changed.New();
    color.SetAsString(QStringLiteral("Oak"));
    changed.Field(QStringLiteral("CD_PIECE")).SetAsString(QStringLiteral("P1"));
    changed.Post();
    const auto after = changed.CopyOfRecord();
    const TPieceOrm fresh;
    for (const TPieceOrm* unchanged :
         {static_cast<const TPieceOrm*>(&other), static_cast<const TPieceOrm*>(before.get()), &fresh}) {
        EXPECT_EQ(unchanged->Field(QStringLiteral("DS_PIECE")).DisplayLabel(), QStringLiteral("DS_PIECE"));
        EXPECT_FALSE(unchanged->Field(QStringLiteral("DIM_X")).ReadOnly());
        EXPECT_EQ(unchanged->FindField(QStringLiteral("PROP_COLOR")), nullptr);
        EXPECT_EQ(unchanged->DataSet().FieldCount(), PieceColumns().size());
    }
    EXPECT_EQ(after->Field(QStringLiteral("DS_PIECE")).DisplayLabel(), QStringLiteral("Description"));
    EXPECT_TRUE(after->Field(QStringLiteral("DIM_X")).ReadOnly());
    EXPECT_EQ(after->Field(QStringLiteral("PROP_COLOR")).AsString(), QStringLiteral("Oak"));
    EXPECT_EQ(after->DataSet().FieldByName(QStringLiteral("prop_color")).Index(), PieceColumns().size());

    // A change made after a copy stays on the side that made it.
    after->Field(QStringLiteral("DS_PIECE")).SetDisplayLabel(QStringLiteral("Copy's"));
    EXPECT_EQ(changed.Field(QStringLiteral("DS_PIECE")).DisplayLabel(), QStringLiteral("Description"));
    other.Edit();
    EXPECT_NO_THROW(other.Field(QStringLiteral("DIM_X")).SetAsInteger(3));
    changed.Edit();
    EXPECT_THROW(changed.Field(QStringLiteral("DIM_X")).SetAsInteger(3), Exception);
    changed.Cancel();
}

// A cancel puts back what the record held before its change, whether its values were still
// those of the record it was copied from or already its own; the other side keeps its own.
TEST(RecordView, CancelPutsBackTheRowOfACopyAndLeavesItsSourceAlone) {
    TPieceOrm source;
    Fill(source, QStringLiteral("P1"), "2");
    const auto copy = source.CopyOfRecord();
    copy->Edit();
    copy->Field(QStringLiteral("CD_PIECE")).SetAsString(QStringLiteral("EDITED"));
    copy->Field(QStringLiteral("CD_PIECE")).SetAsString(QStringLiteral("TWICE"));
    copy->Cancel();
    EXPECT_EQ(Code(*copy), QStringLiteral("P1"));

    copy->New();
    EXPECT_TRUE(copy->Field(QStringLiteral("CD_PIECE")).IsNull());
    EXPECT_EQ(Code(source), QStringLiteral("P1"));
    copy->AddField(ftInteger, QStringLiteral("PROP_LAYERS")).SetAsInteger(4);
    copy->Cancel();
    EXPECT_EQ(Code(*copy), QStringLiteral("P1"));
    EXPECT_EQ(copy->Field(QStringLiteral("QTY_UNITS")).AsInteger(), 2);
    EXPECT_TRUE(copy->Field(QStringLiteral("PROP_LAYERS")).IsNull()); // added during the append

    source.Edit();
    source.Field(QStringLiteral("QTY_UNITS")).SetAsInteger(5);
    source.Cancel();
    EXPECT_EQ(source.Field(QStringLiteral("QTY_UNITS")).AsInteger(), 2);
    EXPECT_EQ(source.DataSet().FieldCount(), PieceColumns().size());
}

// The class's required columns are checked on every record and copy; a record that stops
// requiring one, or adds a required field of its own, changes only its own check.
TEST(RecordView, TheRequiredCheckFollowsEachRecordsFields) {
    const auto missing = [](TCustomOrm& piece) {
        try {
            piece.Post();
            return QString();
        } catch (const Exception& e) {
            piece.Cancel();
            return e.Message();
        }
    };
    const QString noCode = QStringLiteral("Field 'CD_PIECE' must have a value");
    TPieceOrm source;
    const auto copy = source.CopyOfRecord();
    for (TCustomOrm* piece : {static_cast<TCustomOrm*>(&source), static_cast<TCustomOrm*>(copy.get())}) {
        piece->New();
        EXPECT_EQ(missing(*piece), noCode);
    }
    TPieceOrm relaxed;
    relaxed.Field(QStringLiteral("CD_PIECE")).SetRequired(false);
    relaxed.New();
    EXPECT_EQ(missing(relaxed), QString());
    source.New();
    EXPECT_EQ(missing(source), noCode);

    relaxed.AddField(ftWideString, QStringLiteral("PROP_GRAIN"), 5, true);
    relaxed.Edit();
    EXPECT_EQ(missing(relaxed), QStringLiteral("Field 'PROP_GRAIN' must have a value"));
    TPieceOrm again;
    again.New();
    again.Field(QStringLiteral("CD_PIECE")).SetAsString(QStringLiteral("P2"));
    EXPECT_EQ(missing(again), QString());
}

// A handler belongs to the field of one record: a copy does not take it, and a write it
// refuses leaves the record, and the record it shares its values with, as they were.
TEST(RecordView, AHandlerRunsOnItsOwnRecordOnly) {
    TPieceOrm source;
    Fill(source, QStringLiteral("P1"), "2");
    int runs = 0;
    source.Field(QStringLiteral("QTY_UNITS")).SetOnValidate([&runs](TOrmField& field) {
        ++runs;
        if (field.AsInteger() < 0) throw Exception(QStringLiteral("no negative units"));
    });
    const auto copy = source.CopyOfRecord();
    EXPECT_FALSE(copy->Field(QStringLiteral("QTY_UNITS")).OnValidate());
    copy->Edit();
    copy->Field(QStringLiteral("QTY_UNITS")).SetAsInteger(-1);
    copy->Post();
    EXPECT_EQ(runs, 0);

    const auto shared = source.CopyOfRecord();
    source.Edit();
    source.Field(QStringLiteral("QTY_UNITS")).SetAsInteger(3);
    EXPECT_THROW(source.Field(QStringLiteral("QTY_UNITS")).SetAsInteger(-4), Exception);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(source.Field(QStringLiteral("QTY_UNITS")).AsInteger(), 3);
    source.Field(QStringLiteral("QTY_UNITS")).AssignSilently(copy->Field(QStringLiteral("QTY_UNITS")));
    EXPECT_EQ(runs, 2); // a silent write runs none
    source.Cancel();
    EXPECT_EQ(source.Field(QStringLiteral("QTY_UNITS")).AsInteger(), 2);
    EXPECT_EQ(shared->Field(QStringLiteral("QTY_UNITS")).AsInteger(), 2);
    EXPECT_EQ(copy->Field(QStringLiteral("QTY_UNITS")).AsInteger(), -1);

    source.Field(QStringLiteral("QTY_UNITS")).SetOnValidate({});
    source.Edit();
    source.Field(QStringLiteral("QTY_UNITS")).SetAsInteger(-4);
    EXPECT_EQ(runs, 2);
    source.Cancel();
}

// The table of registered fields stands between calls, so that a caller may iterate one
// call's table while asking again; it follows fields added later, and a copy's table holds
// the copy's own fields.
TEST(RecordView, TheTableOfFieldsStandsWhileNoFieldIsAdded) {
    TPieceOrm piece;
    Fill(piece, QStringLiteral("P1"), "2");
    QStringList seen;
    for (auto it = piece.Fields().cbegin(); it != piece.Fields().cend(); ++it) {
        EXPECT_EQ(piece.Fields().size(), PieceColumns().size());
        seen << it.key();
    }
    EXPECT_EQ(seen.size(), PieceColumns().size());
    EXPECT_EQ(&piece.Fields(), &piece.Fields());

    piece.Edit();
    TOrmField& added = piece.AddField(ftWideString, QStringLiteral("PROP_COLOR"), 10);
    EXPECT_EQ(piece.Fields().value(QStringLiteral("PROP_COLOR")), &added);

    const auto copy = piece.CopyOfRecord();
    for (const TOrmField* field : copy->Fields())
        EXPECT_EQ(field->DataSet(), &copy->DataSet());
    EXPECT_EQ(copy->Fields().value(QStringLiteral("CD_PIECE"))->AsString(), QStringLiteral("P1"));
}

// A field finds its record's table however it came there: made with the record, added at
// run time, or changed to a definition of its own; a field made alone has none.
TEST(RecordView, EachFieldFindsItsOwnRecordsTable) {
    std::vector<std::unique_ptr<TPieceOrm>> pieces;
    for (int i = 0; i < 3; ++i) {
        pieces.push_back(std::make_unique<TPieceOrm>());
        Fill(*pieces.back(), QStringLiteral("P%1").arg(i), "1");
    }
    TPieceOrm& middle = *pieces[1];
    middle.Edit();
    TOrmField& added = middle.AddField(ftWideString, QStringLiteral("PROP_COLOR"), 10);
    TOrmField& relabelled = middle.Field(QStringLiteral("DS_PIECE"));
    relabelled.SetDisplayLabel(QStringLiteral("Name"));
    added.SetAsString(QStringLiteral("Oak"));
    relabelled.SetAsString(QStringLiteral("Shelf"));
    middle.Post();
    for (const auto& piece : pieces)
        for (int i = 0; i < piece->DataSet().FieldCount(); ++i)
            EXPECT_EQ(piece->DataSet().Field(i).DataSet(), &piece->DataSet());
    EXPECT_EQ(middle.Field(QStringLiteral("PROP_COLOR")).AsString(), QStringLiteral("Oak"));
    EXPECT_EQ(middle.Field(QStringLiteral("DS_PIECE")).AsString(), QStringLiteral("Shelf"));
    EXPECT_EQ(middle.Field(QStringLiteral("DS_PIECE")).DisplayLabel(), QStringLiteral("Name"));
    EXPECT_EQ(pieces[0]->Field(QStringLiteral("DS_PIECE")).DisplayLabel(), QStringLiteral("DS_PIECE"));
    EXPECT_TRUE(pieces[2]->Field(QStringLiteral("DS_PIECE")).IsNull());

    TOrmField alone(QStringLiteral("ALONE"), ftInteger);
    EXPECT_EQ(alone.DataSet(), nullptr);
    alone.SetAsInteger(4);
    EXPECT_EQ(alone.AsInteger(), 4);
}

#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMUser.h"
#include "SampleOrm.h"

#include <functional>
#include <gtest/gtest.h>
#include <new>

namespace {

void FillUser(TUserOrm& user, const char* code) {
    user.New();
    user.FCD_USER->SetAsString(QString::fromLatin1(code));
    user.FDS_USER->SetAsString(QStringLiteral("Name of ") + QString::fromLatin1(code));
    user.FTHE_PASSWORD->SetAsString(QString(40, u'A'));
    user.FCONFIGURATOR->SetAsBoolean(false);
    user.FACCESS_COUNTER->SetAsInteger(3);
    user.Post();
}

QString Text(const TCustomOrm& record, const char* name) {
    return record.Field(QString::fromLatin1(name)).AsString();
}

} // namespace

TEST(UserOrm, DeclaresItsSixColumnsInOrder) {
    const TUserOrm user{TDisplayFormats()};
    struct Column {
        const char* name;
        TFieldKind kind;
        int size;
        bool required;
    };
    const Column columns[] = {
        {"CD_USER", ftWideString, 12, true},      {"DS_USER", ftWideString, 80, false},
        {"THE_PASSWORD", ftWideString, 40, true}, {"RESET_PWD_NT", ftWideString, 1, false},
        {"CONFIGURATOR", ftWideString, 1, true},  {"ACCESS_COUNTER", ftInteger, 0, false},
    };
    ASSERT_EQ(user.DataSet().FieldCount(), 6);
    EXPECT_EQ(user.Fields().size(), 6);
    for (int i = 0; i < 6; ++i) {
        const TOrmField& field = user.DataSet().Field(i);
        EXPECT_EQ(field.FieldName(), QLatin1String(columns[i].name));
        EXPECT_EQ(field.Kind(), columns[i].kind) << columns[i].name;
        EXPECT_EQ(field.Size(), columns[i].size) << columns[i].name;
        EXPECT_EQ(field.Required(), columns[i].required) << columns[i].name;
        EXPECT_EQ(user.FindField(field.FieldName()), &field);
    }
    EXPECT_EQ(user.FACCESS_COUNTER->DisplayFormat(), QStringLiteral("#"));
    EXPECT_EQ(user.State(), dsBrowse);
    EXPECT_TRUE(user.DataSet().IsEmpty());
    EXPECT_EQ(TUserOrm::GetOrmVersion(), QStringLiteral("5.08"));
}

TEST(UserOrm, PostWithoutARequiredValueFailsAndStaysInInsert) {
    TUserOrm user{TDisplayFormats()};
    user.New();
    user.FTHE_PASSWORD->SetAsString(QStringLiteral("X"));
    user.FCONFIGURATOR->SetAsString(QStringLiteral("N"));
    try {
        user.Post();
        FAIL() << "posted without CD_USER";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'CD_USER' must have a value"));
    }
    EXPECT_EQ(user.State(), dsInsert);
    user.FCD_USER->SetAsString(QStringLiteral("ADMIN"));
    user.Post();
    EXPECT_EQ(user.State(), dsBrowse);
}

TEST(UserOrm, CloneCopiesAndAssignKeepsWhatTheOtherLacks) {
    TUserOrm user{TDisplayFormats()};
    FillUser(user, "ANNA");
    const auto clone = user.Clone();
    EXPECT_EQ(clone->State(), dsBrowse);
    EXPECT_FALSE(clone->Modified(user));
    EXPECT_EQ(clone->FACCESS_COUNTER->AsInteger(), 3);

    TUserOrm other{TDisplayFormats()};
    other.New();
    other.FCD_USER->SetAsString(QStringLiteral("BORIS"));
    other.FTHE_PASSWORD->SetAsString(QStringLiteral("B"));
    other.FCONFIGURATOR->SetAsString(QStringLiteral("Y"));
    other.Post(); // DS_USER and ACCESS_COUNTER stay null
    user.Assign(other);
    EXPECT_EQ(user.FCD_USER->AsString(), QStringLiteral("BORIS"));
    EXPECT_EQ(user.FDS_USER->AsString(), QStringLiteral("Name of ANNA"));
    EXPECT_EQ(user.FACCESS_COUNTER->AsInteger(), 3);
    EXPECT_TRUE(user.FCONFIGURATOR->AsBoolean());
}

TEST(Orm, CancelRestoresTheRowAsItWas) {
    TUserOrm user{TDisplayFormats()};
    FillUser(user, "ANNA");

    user.New();
    EXPECT_TRUE(user.FCD_USER->IsNull());
    user.FCD_USER->SetAsString(QStringLiteral("NEW"));
    user.Cancel();
    EXPECT_EQ(user.FCD_USER->AsString(), QStringLiteral("ANNA"));

    user.Edit();
    user.FCD_USER->SetAsString(QStringLiteral("CHANGED"));
    user.Clear();
    EXPECT_TRUE(user.FDS_USER->IsNull());
    EXPECT_EQ(user.State(), dsEdit);
    user.Cancel();
    EXPECT_EQ(user.FCD_USER->AsString(), QStringLiteral("ANNA"));
    EXPECT_EQ(user.FACCESS_COUNTER->AsInteger(), 3);

    TUserOrm fresh{TDisplayFormats()};
    fresh.New();
    fresh.Cancel();
    EXPECT_TRUE(fresh.DataSet().IsEmpty());
}

TEST(Orm, WritesNeedAnEditAndAWritableField) {
    TSampleOrm record;
    TOrmField& code = record.Field(QStringLiteral("CD_ITEM"));
    EXPECT_THROW(code.SetAsString(QStringLiteral("X")), Exception);
    record.New();
    code.SetAsString(QStringLiteral("X"));
    code.SetReadOnly(true);
    EXPECT_THROW(code.SetAsString(QStringLiteral("Y")), Exception);
    EXPECT_EQ(code.AsString(), QStringLiteral("X"));
    EXPECT_THROW(record.Field(QStringLiteral("MISSING")), Exception);
    EXPECT_THROW(record.AddField(ftInteger, QStringLiteral("id")),
                 Exception); // names are unique regardless of case
}

TEST(Orm, TextsAreCutToTheFieldSizeInCharacters) {
    TSampleOrm record;
    record.New();
    TOrmField& code = record.Field(QStringLiteral("CD_ITEM"));
    const struct {
        QString text;
        QString stored;
    } cases[] = {
        {"ABCDEFG", "ABCDE"},
        {"ABCDE", "ABCDE"},
        {"", ""},
        {QString::fromUtf8("😀😀😀😀😀😀"), QString::fromUtf8("😀😀😀😀😀")},
        {QString::fromUtf8("abcd😀ef"), QString::fromUtf8("abcd😀")},
    };
    for (const auto& c : cases) {
        code.SetAsString(c.text);
        EXPECT_EQ(code.AsString(), c.stored) << c.text.toStdString();
    }
    EXPECT_FALSE(code.IsNull()); // an empty text is a value
}

TEST(Orm, DecimalsKeepFourDecimalsInMemoryAndTheColumnScaleInSql) {
    TSampleOrm record;
    record.New();
    struct Case {
        const char* field;
        const char* input;
        const char* asString;
        const char* sql;
        const char* fixed;
    };
    const Case cases[] = {
        {"QTY_UNITS", "1.0005", "1.0005", "1.000", "1.0005"},
        {"QTY_UNITS", "1.0015", "1.0015", "1.002", "1.0015"},
        {"QTY_UNITS", "1.00015", "1.0002", "1.000", "1.0002"},
        {"QTY_UNITS", "-2.5", "-2.5", "-2.500", "-2.5000"},
        {"PRI_UNIT", "1234567.1234567", "1234567.1234567", "1234567.1234567", "1234567.1235"},
        {"PRI_UNIT", "0.00000005", "0", "0.0000000", "0.0000"},
        {"PRI_UNIT", "0.00000015", "0.0000002", "0.0000002", "0.0000"},
    };
    for (const Case& c : cases) {
        TOrmField& field = record.Field(QString::fromLatin1(c.field));
        field.SetAsString(QString::fromLatin1(c.input));
        EXPECT_EQ(field.AsString(), QLatin1String(c.asString)) << c.input;
        EXPECT_EQ(field.SQLValue().toString(), QLatin1String(c.sql)) << c.input;
        EXPECT_EQ(field.AsFixed().ToString(), QLatin1String(c.fixed)) << c.input;
    }
    TOrmField& quantity = record.Field(QStringLiteral("QTY_UNITS"));
    quantity.SetAsFixed(FixedProduct(TFixed::Parse(u"3"), TFixed::Parse(u"12.50")));
    EXPECT_EQ(quantity.AsVariant(), QVariant(QStringLiteral("37.5")));
    quantity.SetAsVariant(QVariant::fromValue(TFixed::Parse(u"0.1234")));
    EXPECT_EQ(quantity.AsScaled(), 1234);
    quantity.SetAsVariant(QVariant());
    EXPECT_TRUE(quantity.IsNull());
    EXPECT_TRUE(quantity.AsFixed().IsZero());
    EXPECT_FALSE(quantity.SQLValue().isValid());
}

TEST(Orm, TypedAccessorsConvertAndRefuseWhatDoesNotFit) {
    TSampleOrm record;
    record.New();
    TOrmField& id = record.Field(QStringLiteral("ID"));
    TOrmField& flag = record.Field(QStringLiteral("IS_URGENT"));
    TOrmField& weight = record.Field(QStringLiteral("DEC_WEIGHT"));
    TOrmField& date = record.Field(QStringLiteral("DTE_DELIVERY"));

    id.SetAsString(QStringLiteral(" 42 "));
    EXPECT_EQ(id.AsInteger(), 42);
    EXPECT_EQ(id.AsVariant().typeId(), QMetaType::Int);
    for (const char* bad : {"abc", "12.7"})
        EXPECT_THROW(id.SetAsString(QString::fromLatin1(bad)), Exception) << bad;
    EXPECT_THROW(id.SetAsInteger(qint64(1) << 40), Exception);
    EXPECT_EQ(id.AsInteger(), 42); // failed writes leave the value
    id.SetAsString(QString());
    EXPECT_TRUE(id.IsNull());

    flag.SetAsBoolean(true);
    EXPECT_EQ(flag.AsString(), QStringLiteral("Y"));
    flag.SetAsString(QStringLiteral("N"));
    EXPECT_FALSE(flag.AsBoolean());
    flag.SetAsString(QStringLiteral("YES")); // cut to one character
    EXPECT_TRUE(flag.AsBoolean());

    weight.SetAsVariant(2.5);
    EXPECT_EQ(weight.AsFixed().ToString(), QStringLiteral("2.5000"));
    weight.SetAsFixed(TFixed::Parse(u"0.1"));
    EXPECT_DOUBLE_EQ(weight.AsFloat(), 0.1);

    const QDateTime moment(QDate(2024, 3, 1), QTime(10, 30));
    date.SetAsDateTime(moment);
    EXPECT_EQ(date.AsDateTime(), moment);
    EXPECT_EQ(date.DisplayText(), QStringLiteral("01/03/2024"));
    date.SetAsString(QStringLiteral("2024-12-31 23:59:00"));
    EXPECT_EQ(date.AsDateTime().date(), QDate(2024, 12, 31));
    EXPECT_THROW(date.SetAsString(QStringLiteral("yesterday")), Exception);
    EXPECT_THROW(date.AsFixed(), Exception);

    TOrmField& blob = record.AddField(ftBlob, QStringLiteral("PICTURE"));
    blob.SetAsBytes(QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(blob.AsBytes().size(), 3);
    EXPECT_EQ(blob.DisplayText(), QStringLiteral("(BLOB)"));
}

TEST(Orm, UserTextFollowsTheLocaleSeparators) {
    const QLocale c = QLocale::c();
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    struct Case {
        const QLocale& locale;
        const char* typed;
        const char* stored; // nullptr: refused
    };
    const Case cases[] = {
        {c, "1,234.5", "1234.5"},       {c, "1,5", nullptr},
        {c, "-0.25", "-0.25"},          {c, "12.3.4", nullptr},
        {spanish, "1.234,5", "1234.5"}, {spanish, "12.34", nullptr},
        {spanish, "-1.000", "-1000"},   {spanish, " 7 ", "7"},
        {spanish, "1,2,3", nullptr},    {spanish, "", ""},
    };
    TSampleOrm record;
    record.New();
    TOrmField& price = record.Field(QStringLiteral("PRI_UNIT"));
    for (const Case& c : cases) {
        price.SetAsString(QStringLiteral("99"));
        if (!c.stored) {
            EXPECT_THROW(price.SetEditText(QString::fromLatin1(c.typed), c.locale), Exception) << c.typed;
            EXPECT_EQ(price.AsString(), QStringLiteral("99")) << c.typed;
            continue;
        }
        price.SetEditText(QString::fromLatin1(c.typed), c.locale);
        EXPECT_EQ(price.AsString(), QLatin1String(c.stored)) << c.typed;
    }
    EXPECT_TRUE(price.IsNull());
}

// A typed number is never rounded into its field: more decimals than the field holds
// (seven for a price, four for an amount, whose column stores three) are refused, saying
// how many it holds; trailing zeros are no decimals lost. A float takes any.
TEST(Orm, ATypedNumberWithMoreDecimalsThanItsFieldHoldsIsRefused) {
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    struct Case {
        const char* Field;
        const QLocale& Locale;
        const char* Typed;
        int MaxDecimals; // -1: taken
    };
    const Case cases[] = {
        {"PRI_UNIT", spanish, "0,1234567", -1},     {"PRI_UNIT", spanish, "0,12345678", 7},
        {"PRI_UNIT", english, "1,000.12345678", 7}, {"PRI_UNIT", spanish, "1,50000000", -1},
        {"IMP_TOTAL", spanish, "-1.234,5678", -1},  {"IMP_TOTAL", spanish, "-1.234,56789", 4},
        {"QTY_UNITS", english, "2.00005", 4},       {"DEC_WEIGHT", spanish, "0,123456789", -1},
    };
    TSampleOrm record;
    record.New();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " " + c.Typed);
        TOrmField& field = record.Field(QLatin1String(c.Field));
        field.SetAsString(QStringLiteral("9"));
        const QString typed = QString::fromLatin1(c.Typed);
        if (c.MaxDecimals < 0) {
            field.SetEditText(typed, c.Locale);
            EXPECT_NE(field.AsString(), QStringLiteral("9"));
            continue;
        }
        try {
            field.SetEditText(typed, c.Locale);
            ADD_FAILURE() << "taken";
        } catch (const EConvertError& refused) {
            EXPECT_EQ(refused.MaxDecimals(), c.MaxDecimals);
            EXPECT_EQ(refused.Text(), typed);
            EXPECT_FALSE(refused.IsDate());
        }
        EXPECT_EQ(field.AsString(), QStringLiteral("9"));
    }
}

TEST(Orm, AssignDataFromCopiesByNameAndSkipsReadOnlyFields) {
    TSampleOrm origin;
    origin.New();
    origin.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("A1"));
    origin.Field(QStringLiteral("PRI_UNIT")).SetAsString(QStringLiteral("9.1234567"));
    origin.AddField(ftInteger, QStringLiteral("ONLY_ORIGIN")).SetAsInteger(1);

    TSampleOrm target;
    target.New();
    target.Field(QStringLiteral("ID")).SetAsInteger(7);
    target.Field(QStringLiteral("QTY_UNITS")).SetAsString(QStringLiteral("5"));
    target.Field(QStringLiteral("ID")).SetReadOnly(true);
    target.AddField(ftWideString, QStringLiteral("ONLY_TARGET"), 10).SetAsString(QStringLiteral("kept"));

    target.AssignDataFrom(origin);
    EXPECT_EQ(Text(target, "CD_ITEM"), QStringLiteral("A1"));
    EXPECT_EQ(Text(target, "PRI_UNIT"), QStringLiteral("9.1234567"));
    EXPECT_EQ(target.Field(QStringLiteral("ID")).AsInteger(), 7);    // read-only: unchanged
    EXPECT_TRUE(target.Field(QStringLiteral("QTY_UNITS")).IsNull()); // null in the origin clears
    EXPECT_EQ(Text(target, "ONLY_TARGET"), QStringLiteral("kept"));
    EXPECT_EQ(target.FindField(QStringLiteral("ONLY_ORIGIN")), nullptr);
}

TEST(Orm, ModifiedComparesWhatIsShown) {
    TSampleOrm before;
    before.New();
    before.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("A"));
    before.Field(QStringLiteral("DEC_WEIGHT")).SetAsFloat(1.001);
    before.Field(QStringLiteral("IMP_TOTAL")).SetAsString(QStringLiteral("10"));
    before.Post();

    TSampleOrm after;
    TCustomOrm::CustomClone(before, after);
    EXPECT_FALSE(after.Modified(before));
    after.Edit();
    after.Field(QStringLiteral("DEC_WEIGHT")).SetAsFloat(1.002); // hidden by "#.##"
    after.Field(QStringLiteral("IMP_TOTAL")).SetAsString(QStringLiteral("11"));
    EXPECT_FALSE(after.Modified(before));
    after.Field(QStringLiteral("DEC_WEIGHT")).SetAsFloat(1.01);
    EXPECT_TRUE(after.Modified(before));
    after.Field(QStringLiteral("DEC_WEIGHT")).SetAsFloat(1.001);
    after.Field(QStringLiteral("CD_ITEM")).Clear();
    EXPECT_TRUE(after.Modified(before));

    TUserOrm user{TDisplayFormats()};
    EXPECT_THROW(after.Modified(user), Exception); // the other record lacks the columns
}

TEST(Orm, CustomCloneAddsTheColumnsAddedAtRunTime) {
    TSampleOrm source;
    source.New();
    source.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("CHAIR"));
    TOrmField& color = source.AddField(ftWideString, QStringLiteral("PROP_COLOR"), 20);
    color.SetDisplayLabel(QStringLiteral("Colour"));
    color.SetAsString(QStringLiteral("oak"));
    TOrmField& width = source.AddField(ftFMTBcd, QStringLiteral("DIM_WIDTH"), 8);
    width.SetAsString(QStringLiteral("0.12345678"));
    width.SetReadOnly(true);
    source.Post();

    TSampleOrm clone;
    TCustomOrm::CustomClone(source, clone);
    EXPECT_EQ(clone.State(), dsBrowse);
    EXPECT_EQ(clone.DataSet().FieldCount(), source.DataSet().FieldCount());
    const TOrmField& clonedColor = clone.Field(QStringLiteral("PROP_COLOR"));
    EXPECT_EQ(clonedColor.AsString(), QStringLiteral("oak"));
    EXPECT_EQ(clonedColor.Size(), 20);
    EXPECT_EQ(clonedColor.DisplayLabel(), QStringLiteral("Colour"));
    const TOrmField& clonedWidth = clone.Field(QStringLiteral("DIM_WIDTH"));
    EXPECT_EQ(clonedWidth.AsString(), QStringLiteral("0.12345678"));
    EXPECT_TRUE(clonedWidth.ReadOnly());
    EXPECT_EQ(clonedWidth.MemoryScale(), 8);
    EXPECT_EQ(clonedWidth.DisplayFormat(), width.DisplayFormat());
    EXPECT_FALSE(clone.Modified(source));
    EXPECT_TRUE(clone.Field(QStringLiteral("QTY_UNITS")).IsNull());

    // A clone missing a required value fails on Post, but its table is open again.
    TSampleOrm empty;
    TSampleOrm target;
    EXPECT_THROW(TCustomOrm::CustomClone(empty, target), Exception);
    EXPECT_TRUE(target.DataSet().Active());
}

TEST(Orm, CalculationHookRunsOnceAndRefusesNesting) {
    TSampleOrm record;
    EXPECT_FALSE(record.Calculate()); // no hook
    int runs = 0;
    bool nested = true;
    record.SetOnCalculate([&](TCustomOrm& self) {
        ++runs;
        nested = self.Calculate();
    });
    EXPECT_TRUE(record.Calculate());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(nested);

    record.SetOnCalculate([](TCustomOrm&) { throw Exception(QStringLiteral("bad formula")); });
    EXPECT_THROW(record.Calculate(), Exception);
    EXPECT_FALSE(record.Calculating());
}

TEST(Orm, MessagesGoToTheDelegateWhenThereIsOne) {
    TSampleOrm record;
    record.ShowMessage(QStringLiteral("nobody listens"));
    QString received;
    record.SetShowMessage([&](const QString& text) { received = text; });
    record.ShowMessage(QStringLiteral("hello"));
    EXPECT_EQ(received, QStringLiteral("hello"));
}

// A copied table reads the texts of its definitions from its source's until one changes:
// a change on either side stays on that side, and the copy outlives its source.
TEST(MemDataSet, ACopyKeepsItsOwnTextsWhateverTheSourceDoes) {
    auto source = std::make_unique<TMemDataSet>();
    TOrmField& code = source->AddField(std::make_unique<TOrmField>(QStringLiteral("CODE"), ftWideString, 5));
    code.SetDisplayLabel(QStringLiteral("Code"));
    source->AddField(std::make_unique<TOrmField>(QStringLiteral("PRICE"), ftFMTBcd, 2))
        .SetDisplayFormat(QStringLiteral("#,##0.00"));
    source->CreateDataSet();
    const QString& before = code.FieldName();
    TMemDataSet copy;
    copy.CopyFrom(*source, false);
    TMemDataSet second;
    second.CopyFrom(*source, false);
    EXPECT_EQ(copy.Field(0).DisplayLabel(), QStringLiteral("Code"));
    EXPECT_EQ(&copy.Field(0).FieldName(), &second.Field(0).FieldName()); // shared, not copied
    copy.Field(0).SetDisplayLabel(QStringLiteral("Copy's code"));
    code.SetDisplayLabel(QStringLiteral("Source's code"));
    EXPECT_EQ(copy.Field(0).DisplayLabel(), QStringLiteral("Copy's code"));
    EXPECT_EQ(second.Field(0).DisplayLabel(), QStringLiteral("Code"));
    TMemDataSet third;
    third.CopyFrom(*source, false);
    EXPECT_EQ(third.Field(0).DisplayLabel(), QStringLiteral("Source's code"));
    EXPECT_EQ(before, QStringLiteral("CODE")); // a name read before the copies still reads the same
    source.reset();
    for (const TMemDataSet* table : {&copy, &second, &third}) {
        EXPECT_EQ(table->FieldByName(QStringLiteral("price")).DisplayFormat(), QStringLiteral("#,##0.00"));
        EXPECT_EQ(table->Field(0).FieldName(), QStringLiteral("CODE"));
    }
}

// Fields made at once lie in the table's order and are found by any case, as those added
// one by one (which may follow them); a name twice is refused, once.
TEST(MemDataSet, FieldsMadeAtOnceAreFoundAsFieldsAddedOneByOne) {
    // Makes the text field of each name at the place given.
    const auto textsNamed = [](const QStringList& ANames) {
        return [ANames](void* APlace, size_t AIndex) {
            return new (APlace) TOrmField(ANames[static_cast<qsizetype>(AIndex)], ftWideString, 20);
        };
    };
    const QStringList names{QStringLiteral("CODE"), QStringLiteral("PRICE"), QStringLiteral("NOTES")};
    const auto make = textsNamed(names);
    TMemDataSet table;
    table.AddFields(3, make);
    TOrmField& added = table.AddField(std::make_unique<TOrmField>(QStringLiteral("EXTRA"), ftInteger));
    table.CreateDataSet();
    ASSERT_EQ(table.FieldCount(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table.Field(i).FieldName(), names[i]);
        EXPECT_EQ(table.Field(i).Index(), i);
        EXPECT_EQ(table.FindField(names[i].toLower()), &table.Field(i));
    }
    EXPECT_EQ(&table.Field(3), &added);
    EXPECT_EQ(table.FindField(QStringLiteral("Extra")), &added);
    EXPECT_EQ(table.FindField(QStringLiteral("MISSING")), nullptr);
    EXPECT_THROW(table.AddFields(1, make), Exception); // the table has columns already

    TMemDataSet twice;
    try {
        twice.AddFields(2, textsNamed({QStringLiteral("CODE"), QStringLiteral("code")}));
        ADD_FAILURE() << "a name twice was taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Duplicate field name 'code'"));
    }
    EXPECT_EQ(twice.FieldCount(), 1);
}

// An edit keeps only the former values of what it writes; a cancel puts each back,
// however often it was written, and a column added meanwhile goes back to null.
// A date typed as its display format shows it is read by that format; the usual typed
// and ISO forms still read, and what is no date of the format is refused.
TEST(Orm, ADateIsReadByItsDisplayFormat) {
    struct Case {
        const char* format;
        const char* typed;
        QDate date;        // invalid: refused
        const char* shown; // the date shown again
    };
    const Case cases[] = {
        {"dd/mm/yyyy", "15/02/2024", QDate(2024, 2, 15), "15/02/2024"},
        {"yyyy.mm.dd", "2024.02.15", QDate(2024, 2, 15), "2024.02.15"},
        {"d-m-yy", "5-2-24", QDate(2024, 2, 5), "5-2-24"},
        {"d-m-yy", "5-2-75", QDate(1975, 2, 5), "5-2-75"},
        {"mm/dd/yyyy", "02/15/2024", QDate(2024, 2, 15), "02/15/2024"},
        {"yyyy.mm.dd", "2024-02-15", QDate(2024, 2, 15), "2024.02.15"},
        {"dd/mm/yyyy", "31/02/2024", QDate(), nullptr},
        {"dd/mm/yyyy", "tomorrow", QDate(), nullptr},
    };
    for (const Case& c : cases) {
        TSampleOrm record;
        record.New();
        TOrmField& date = record.Field(QStringLiteral("DTE_DELIVERY"));
        date.SetDisplayFormat(QString::fromLatin1(c.format));
        if (!c.date.isValid()) {
            EXPECT_THROW(date.SetEditText(QString::fromLatin1(c.typed)), Exception) << c.typed;
            continue;
        }
        date.SetEditText(QString::fromLatin1(c.typed));
        EXPECT_EQ(date.AsDateTime(), c.date.startOfDay()) << c.format << " " << c.typed;
        EXPECT_EQ(date.DisplayText(), QString::fromLatin1(c.shown)) << c.format;
    }
}

TEST(Orm, CancelOfAnEditPutsBackEveryFieldItWrote) {
    TSampleOrm record;
    record.New();
    record.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("CHAIR"));
    record.Field(QStringLiteral("QTY_UNITS")).SetAsString(QStringLiteral("2"));
    record.Post();

    record.Edit();
    record.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("TABLE"));
    record.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("SHELF"));
    record.Field(QStringLiteral("QTY_UNITS")).Clear();
    record.Field(QStringLiteral("PRI_UNIT")).SetAsString(QStringLiteral("9.5"));
    TOrmField& color = record.AddField(ftWideString, QStringLiteral("PROP_COLOR"), 20);
    color.SetAsString(QStringLiteral("oak"));
    record.Cancel();
    EXPECT_EQ(record.State(), dsBrowse);
    EXPECT_EQ(Text(record, "CD_ITEM"), QStringLiteral("CHAIR"));
    EXPECT_EQ(Text(record, "QTY_UNITS"), QStringLiteral("2"));
    EXPECT_TRUE(record.Field(QStringLiteral("PRI_UNIT")).IsNull());
    EXPECT_TRUE(color.IsNull());

    // What a post kept, a later cancel leaves.
    record.Edit();
    record.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("BENCH"));
    record.Post();
    record.Edit();
    record.Field(QStringLiteral("QTY_UNITS")).SetAsString(QStringLiteral("7"));
    record.Cancel();
    EXPECT_EQ(Text(record, "CD_ITEM"), QStringLiteral("BENCH"));
    EXPECT_EQ(Text(record, "QTY_UNITS"), QStringLiteral("2"));
}

// A post checks the required values again whenever something may have left one empty.
TEST(Orm, PostFindsAMissingRequiredValueWhateverLeftItEmpty) {
    struct TCase {
        const char* what;
        std::function<void(TUserOrm&)> change;
        const char* missing; // nullptr: the post goes through
    };
    const TCase cases[] = {
        {"a description written", [](TUserOrm& u) { u.FDS_USER->SetAsString(QStringLiteral("Other")); },
         nullptr},
        {"the code emptied", [](TUserOrm& u) { u.FCD_USER->Clear(); }, "CD_USER"},
        {"the description made required while empty",
         [](TUserOrm& u) {
             u.FDS_USER->Clear();
             u.Post();
             u.Edit();
             u.FDS_USER->SetRequired(true);
         },
         "DS_USER"},
        {"a required column added",
         [](TUserOrm& u) { u.AddField(ftInteger, QStringLiteral("NM_LEVEL"), 0, true); }, "NM_LEVEL"},
        {"the counter no longer numbered by the database",
         [](TUserOrm& u) {
             u.FACCESS_COUNTER->SetRequired(true);
             u.FACCESS_COUNTER->SetAutoGenerateValue(arAutoInc);
             u.FACCESS_COUNTER->Clear();
             u.Post();
             u.Edit();
             u.FACCESS_COUNTER->SetAutoGenerateValue(arNone);
         },
         "ACCESS_COUNTER"},
    };
    for (const TCase& c : cases) {
        TUserOrm user{TDisplayFormats()};
        FillUser(user, "ANNA");
        user.Edit();
        c.change(user);
        if (!c.missing) {
            EXPECT_NO_THROW(user.Post()) << c.what;
            EXPECT_EQ(user.State(), dsBrowse) << c.what;
            continue;
        }
        try {
            user.Post();
            ADD_FAILURE() << c.what << ": the post went through";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Field '%1' must have a value").arg(QLatin1String(c.missing)))
                << c.what;
        }
        EXPECT_EQ(user.State(), dsEdit) << c.what;
    }
}

// A handle finds what a look-up by name finds, on records of any shape, and nothing else.
TEST(Orm, FieldHandleFindsTheSameFieldAsTheName) {
    TFieldHandle code(QStringLiteral("CD_USER"));
    TUserOrm user{TDisplayFormats()};
    TUserOrm other{TDisplayFormats()};
    TSampleOrm sample;
    EXPECT_EQ(&user.Field(code), user.FCD_USER);
    EXPECT_EQ(&other.Field(code), other.FCD_USER);
    EXPECT_THROW(sample.Field(code), Exception);
    // A column of that name in the table but not registered is no field of the record.
    TCustomOrm::CreateField(sample.DataSet(), ftWideString, QStringLiteral("CD_USER"), 12, false);
    try {
        sample.Field(code);
        ADD_FAILURE() << "an unregistered column was found";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'CD_USER' not found"));
    }
    TOrmField& added = sample.AddField(ftWideString, QStringLiteral("DS_USER"), 80);
    TFieldHandle description(QStringLiteral("DS_USER"));
    EXPECT_EQ(&sample.Field(description), &added);
    EXPECT_EQ(&user.Field(description), user.FDS_USER);
    EXPECT_EQ(&sample.Field(description), &added);
}

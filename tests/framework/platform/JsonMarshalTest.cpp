#include "Corvelan.CustomConverters.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.JsonMarshal.h"
#include "JsonMarshalSamples.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

TJsonMarshal SampleMarshal() {
    TJsonMarshal marshal;
    marshal.RegisterConverter("Stamp", ISODateTimeConverter);
    marshal.RegisterReverter("Stamp", ISODateTimeReverter);
    marshal.RegisterConverter("Path", WinPathConverter);
    marshal.RegisterReverter("Path", WinPathReverter);
    marshal.RegisterConverter("Lines", StringListConverter);
    marshal.RegisterReverter("Lines", StringListReverter);
    return marshal;
}

QJsonObject Parsed(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(CustomConverters, DateTimeTextRoundTripsAndBadTextsLeaveTheField) {
    TSampleRecord record;
    TReflectedObject data = TReflectedObject::OfGadget(record);
    const QDateTime instant(QDate(2022, 12, 31), QTime(23, 59, 58, 123));
    record.Stamp = instant;
    EXPECT_EQ(ISODateTimeConverter(data, "Stamp"), "2022-12-31 23:59:58");

    ISODateTimeReverter(data, "Stamp", "2022-12-31 23:59:58");
    EXPECT_EQ(record.Stamp, QDateTime(QDate(2022, 12, 31), QTime(23, 59, 58)));
    ISODateTimeReverter(data, "Stamp", "2021/01/02T03.04.05");
    EXPECT_EQ(record.Stamp, QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5)));

    const QDateTime kept = record.Stamp;
    for (const char* bad : {"2022-13-01 00:00:00", "2022-02-30 00:00:00", "2022-01-01 24:00:00", "2022-01-01",
                            "yyyy-01-01 00:00:00", ""}) {
        ISODateTimeReverter(data, "Stamp", bad);
        EXPECT_EQ(record.Stamp, kept) << bad;
    }
    EXPECT_NO_THROW(ISODateTimeReverter(data, "Missing", "2022-12-31 23:59:58"));
    TSampleRecord fresh;
    EXPECT_EQ(ISODateTimeConverter(TReflectedObject::OfGadget(fresh), "Stamp"), "1899-12-30 00:00:00");
}

TEST(CustomConverters, WindowsPathsAndStringLists) {
    TSampleRecord record;
    TReflectedObject data = TReflectedObject::OfGadget(record);
    record.Path = "C:\\Data\\file.txt";
    EXPECT_EQ(WinPathConverter(data, "Path"), "C:*Data*file.txt");
    WinPathReverter(data, "Path", "D:*Out*a.pdf");
    EXPECT_EQ(record.Path, "D:\\Out\\a.pdf");
    EXPECT_THROW(WinPathConverter(data, "Missing"), Exception);
    EXPECT_THROW(WinPathReverter(data, "Count", "x"), Exception);

    EXPECT_EQ(StringListConverter({}), QJsonArray());
    EXPECT_EQ(StringListReverter(QJsonArray()), QStringList());
    EXPECT_EQ(StringListConverter({"a", "ñ"}), (QJsonArray{"a", "ñ"}));
    EXPECT_EQ(StringListReverter(QJsonArray{"x", "y"}), (QStringList{"x", "y"}));
}

TEST(CustomConverters, WorkOnQObjectFieldsToo) {
    TSampleObject object;
    TReflectedObject data(object);
    ISODateTimeReverter(data, "Stamp", "2020-02-29 12:00:00");
    EXPECT_EQ(object.FStamp, QDateTime(QDate(2020, 2, 29), QTime(12, 0)));
    EXPECT_EQ(ISODateTimeConverter(data, "Stamp"), "2020-02-29 12:00:00");
    EXPECT_EQ(data.Fields().size(), 1);
}

TEST(JsonMarshal, WritesTypeIdAndFieldsInDeclarationOrder) {
    TSampleRecord record;
    record.Count = -7;
    record.Name = "O'Brien \"ñ\" \\ €\n";
    record.Active = true;
    record.Ratio = 0.1f;
    record.Color = 0xFF00FF00u;
    record.Amount = 1.5;
    record.Stamp = QDateTime(QDate(2022, 12, 31), QTime(23, 59, 58));
    record.Path = "C:\\x";
    record.Lines = {"a", "b"};

    const QByteArray json = SampleMarshal().Marshal(TReflectedObject::OfGadget(record)).ToJson();
    EXPECT_EQ(json,
              QByteArray(R"({"type":"Corvelan.Sample.TSampleRecord","id":1,"fields":{"Count":-7,)"
                         R"("Name":"O'Brien \"ñ\" \\ €\n","Active":true,"Ratio":0.1,"Color":4278255360,)"
                         R"("Amount":1.5,"Stamp":"2022-12-31 23:59:58","Path":"C:*x","Lines":["a","b"]}})"));

    TSampleRecord back;
    TReflectedObject data = TReflectedObject::OfGadget(back);
    SampleMarshal().Unmarshal(Parsed(json), data);
    EXPECT_EQ(back.Count, record.Count);
    EXPECT_EQ(back.Name, record.Name);
    EXPECT_EQ(back.Active, record.Active);
    EXPECT_EQ(back.Ratio, record.Ratio);
    EXPECT_EQ(back.Color, record.Color);
    EXPECT_EQ(back.Amount, record.Amount);
    EXPECT_EQ(back.Stamp, record.Stamp);
    EXPECT_EQ(back.Path, record.Path);
    EXPECT_EQ(back.Lines, record.Lines);
}

TEST(JsonMarshal, RefusesTextsThatDoNotFitAndKeepsFieldsMissingFromThem) {
    TSampleRecord record;
    record.Name = "kept";
    TReflectedObject data = TReflectedObject::OfGadget(record);
    SampleMarshal().Unmarshal(
        Parsed(R"({"type":"Corvelan.Sample.TSampleRecord","id":1,"fields":{"Count":3}})"), data);
    EXPECT_EQ(record.Count, 3);
    EXPECT_EQ(record.Name, "kept");

    const char* misfits[] = {
        R"({"type":"Other.TSampleRecord","id":1,"fields":{}})",
        R"({"type":"Corvelan.Sample.TSampleRecord","id":1})",
        R"({"type":"Corvelan.Sample.TSampleRecord","id":1,"fields":{"Count":"3"}})",
        R"({"type":"Corvelan.Sample.TSampleRecord","id":1,"fields":{"Count":1.5}})",
        R"({"type":"Corvelan.Sample.TSampleRecord","id":1,"fields":{"Count":3000000000}})",
        R"({"type":"Corvelan.Sample.TSampleRecord","id":1,"fields":{"Color":-1}})",
        R"({"type":"Corvelan.Sample.TSampleRecord","id":1,"fields":{"Active":1}})",
        R"({"type":"Corvelan.Sample.TSampleRecord","id":1,"fields":{"Name":null}})",
        R"({"type":"Corvelan.Sample.TSampleRecord","id":1,"fields":{"Lines":"a"}})",
        R"({"type":"Corvelan.Sample.TSampleRecord","id":1,"fields":{"Stamp":0}})",
    };
    for (const char* misfit : misfits)
        EXPECT_THROW(SampleMarshal().Unmarshal(Parsed(misfit), data), Exception) << misfit;

    TJsonMarshal plain;
    EXPECT_THROW(plain.Marshal(TReflectedObject::OfGadget(record)), Exception);
}

TEST(OrderedJson, KeepsInsertionOrderAndEscapesOnlyWhatJsonRequires) {
    TOrderedJsonObject inner;
    inner.Insert("z", 1);
    inner.Insert("a", QJsonValue::Null);
    TOrderedJsonObject json;
    json.Insert("b", "tab\there \x01 ñ");
    json.Insert("a", inner);
    json.InsertFloat("f", 2.75f);
    json.Insert("b", "replaced");
    EXPECT_EQ(json.ToJson(), QByteArray(R"({"b":"replaced","a":{"z":1,"a":null},"f":2.75})"));
    EXPECT_EQ(json.Names(), (QStringList{"b", "a", "f"}));
    EXPECT_EQ(TOrderedJsonObject::StringToJson("tab\t\x01 ñ"), QByteArray(R"("tab\t\u0001 ñ")"));
    EXPECT_EQ(json.ToJsonObject().value("a").toObject().value("z").toInt(), 1);
}

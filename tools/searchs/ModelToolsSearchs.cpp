#include "ModelToolsSearchs.h"

#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Tools.h"
#include "DMSearchs.h"
#include "DMToolsSearchs.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace {

// The bare column names searched by default, in whichever module they stand.
const char* const SearchableFields[] = {"CD_ITEM",
                                        "CD_CUSTOMER",
                                        "CD_SUPPLIER",
                                        "NM_BDG_SLS",
                                        "NM_BDG_PRS",
                                        "NM_EVT_COL",
                                        "CD_CATALOGUE",
                                        "HIS_CODE",
                                        "DS_SUPPLIER",
                                        "DTE_BDG_SLS",
                                        "DTE_BDG_PRS",
                                        "DTE_EVT_COL",
                                        "CD_FAMILY",
                                        "ID_FISCAL",
                                        "CD_SUPPLIER_TYPE",
                                        "CD_DOC_STATE",
                                        "DTE_DUE",
                                        "DS_FAMILIY",
                                        "DS_CUSTOMER",
                                        "DS_SUPPLIER_TYPE",
                                        "DS_DOC_STATE",
                                        "REF_DOCUMENT",
                                        "DS_ITEM",
                                        "DS_CONTACT",
                                        "HIS_DOCUMENT",
                                        "DTE_DOCUMENT",
                                        "CD_TAX",
                                        "ADDR_LINE_1",
                                        "DTE_HIS_DATE",
                                        "IMP_EVENT",
                                        "DS_TAX",
                                        "ADDR_LINE_2",
                                        "CD_TRANSPORT",
                                        "DTE_EXPECTED",
                                        "EMP_SWIFT",
                                        "CD_ITEM_TYPE",
                                        "CITY",
                                        "DS_TRANSPORT",
                                        "CD_SCHEMA",
                                        "EMP_IBAN",
                                        "DS_ITEM_TYPE",
                                        "PROVINCE",
                                        "CD_ACTIVITY",
                                        "CD_PACKAGE_TYPE",
                                        "STATE",
                                        "CD_ZONE",
                                        "DTE_REM_SLS",
                                        "DS_PACKAGE_TYPE",
                                        "COUNTRY",
                                        "CD_DISCOUNT",
                                        "CD_CUSTOMER_TYPE",
                                        "CD_BANK",
                                        "DIM_X",
                                        "POSTAL_CODE",
                                        "DS_DISCOUNT",
                                        "CD_ROUTE",
                                        "DS_BANK",
                                        "DIM_Y",
                                        "ACCOUNTING",
                                        "IMP_RAW",
                                        "IMP_REMITTANCE",
                                        "DIM_Z",
                                        "PHONE_1",
                                        "IMP_DISCS",
                                        "IMP_FINAL",
                                        "CD_WARNING",
                                        "CD_PAYMENT_FORM",
                                        "DS_FAMILY",
                                        "IMP_NET",
                                        "DS_WARNING",
                                        "DS_PAYMENT_FORM",
                                        "CD_FAMILY_PARENT",
                                        "IMP_TAX",
                                        "CD_COLOR",
                                        "DS_FAMILY_PARENT",
                                        "IMP_TAXES",
                                        "DS_COLOR",
                                        "DS_SCHEMA",
                                        "CD_PROPERTY_GROUP",
                                        "IMP_TOTAL",
                                        "ID_STT_CMM",
                                        "MNF_PATH",
                                        "DS_PROPERTY_GROUP",
                                        "CD_SERIES",
                                        "DTE_ENTRY",
                                        "DS_ACTIVITY",
                                        "NM_STT_CMM",
                                        "DTE_UPDATE",
                                        "CD_AGENT",
                                        "NM_ORD_SLS",
                                        "NM_ORD_PRS",
                                        "DTE_STT_CMM",
                                        "DS_ZONE",
                                        "DTE_ORD_SLS",
                                        "DTE_ORD_PRS",
                                        "DTE_WITHHOLDING",
                                        "FREE_FIELD_PRS_1",
                                        "DS_CUSTOMER_TYPE",
                                        "DS_AGENT",
                                        "NM_ORD_MNF",
                                        "IMP_WITHHOLDING",
                                        "FREE_FIELD_PRS_2",
                                        "CD_AGENT_PARENT",
                                        "DTE_ORD_MNF",
                                        "FREE_FIELD_PRS_3",
                                        "CD_CATEGORY",
                                        "ID_BDG_SLS",
                                        "DESCRIPTION",
                                        "FREE_FIELD_PRS_4",
                                        "DS_CATEGORY",
                                        "ID_BATCH",
                                        "QTY_QUANTITY",
                                        "FREE_FIELD_PRS_5",
                                        "DS_ROUTE",
                                        "CD_CONTRACT_TYPE",
                                        "DTE_ESTIMATED",
                                        "FREE_FIELD_SLS_1",
                                        "DS_CONTRACT_TYPE",
                                        "UID_ORDER_MNF",
                                        "FREE_FIELD_SLS_2",
                                        "SWIFT",
                                        "PRC_COMMISSION",
                                        "ID_CLAIM_ORIG",
                                        "FREE_FIELD_SLS_3",
                                        "IBAN",
                                        "NM_BATCH",
                                        "FREE_FIELD_SLS_4",
                                        "FREE_FIELD_01",
                                        "CD_WORKER",
                                        "NM_DLN_SLS",
                                        "NM_DLN_PRS",
                                        "DS_BATCH",
                                        "FREE_FIELD_SLS_5",
                                        "FREE_FIELD_02",
                                        "DTE_DLN_SLS",
                                        "DTE_DLN_PRS",
                                        "DTE_START",
                                        "FREE_FIELD_03",
                                        "DS_WORKER",
                                        "COLOR_CODE",
                                        "FREE_FIELD_04",
                                        "CD_WORKER_PARENT",
                                        "NM_INV_SLS",
                                        "NM_INV_PRS",
                                        "UID_BATCH",
                                        "FREE_FIELD_05",
                                        "ID_SOCIAL_SECURITY",
                                        "DTE_INV_SLS",
                                        "DTE_INV_PRS",
                                        "QTY_PIECES",
                                        "FREE_FIELD_06",
                                        "PRI_NORMAL_HOUR",
                                        "FREE_FIELD_07",
                                        "PRI_EXTRA_HOUR_MT",
                                        "NM_SHIPMENT",
                                        "FREE_FIELD_08",
                                        "PRI_EXTRA_HOUR_F",
                                        "DS_SHIPMENT",
                                        "FREE_FIELD_09",
                                        "PRI_EXTRA_HOUR_S",
                                        "DTE_OUTPUT",
                                        "FREE_FIELD_10",
                                        "PRI_EXTRA_HOUR_NIGHT",
                                        "DTE_CLOSE",
                                        "PRI_EXTRA_HOUR_HOLIDAY",
                                        "DESTINY",
                                        "SHOE_CLOTHING_SIZE"};

const char* const Keywords[] = {"SELECT", "CASE", "WHEN", "EXISTS", "FROM", "WHERE", "THEN", "ELSE", "END"};

// Character classes of the tokenizer; a code above 255 is in none.
bool IsSpace(QChar c) {
    return c.unicode() <= 32;
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsAlpha(QChar c) {
    return c == u'.' || c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsKeyword(const QString& AWord) {
    return std::any_of(std::begin(Keywords), std::end(Keywords), [&AWord](const char* keyword) {
        return AWord.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    });
}

bool IsBlank(const QString& AText) {
    return std::all_of(AText.cbegin(), AText.cend(), IsSpace);
}

bool IsCandidate(const QString& AWord, const QStringList& AFound) {
    return AWord.contains(u'.') && AWord.size() <= TToolsSearchsModel::MaxFieldLength && !IsKeyword(AWord) &&
           !AFound.contains(AWord, Qt::CaseInsensitive);
}

} // namespace

const QString TToolsSearchsModel::DefaultUser = QStringLiteral("DEFAULT");
const QString TToolsSearchsModel::TypeVarchar = QStringLiteral("VARCHAR");
const QString TToolsSearchsModel::TypeNumeric = QStringLiteral("NUMERIC");
const QString TToolsSearchsModel::TypeNotFound = QStringLiteral("NOT_FOUND");

TToolsSearchsModel::TToolsSearchsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                       bool Initialize, const TListQueryRegistry& ARegistry)
    : TDBCustomModel(ADBController, ADisplayFormats), FRegistry(ARegistry) {
    if (Initialize) DoInitialize();
}

int TToolsSearchsModel::CheckEmptySearchInformation() {
    const QList<const TListQuery*> missing = SearchsWithoutDefaults();
    if (missing.isEmpty()) return 0;
    TTransaction transaction(DBController());
    InsertDataSEARCH_TABLES(missing);
    InsertDataSEARCH_FIELDS(missing);
    transaction.Commit();
    return static_cast<int>(missing.size());
}

QList<const TListQuery*> TToolsSearchsModel::SearchsWithoutDefaults() const {
    auto codes = DBController().GetQuery(DMToolsSearchs::SearchCodesOfUser());
    codes->SetParam(QStringLiteral("prmCD_USER"), DefaultUser);
    QSet<QString> written;
    for (codes->Open(); !codes->Eof(); codes->Next())
        written.insert(codes->AsString(QStringLiteral("CD_SEARCH")).trimmed().toUpper());
    QList<const TListQuery*> missing;
    for (const TListQuery& query : FRegistry.Entries())
        if (!written.contains(query.SearchCode.toUpper())) missing << &query;
    return missing;
}

void TToolsSearchsModel::CleanupCurrentValues() {
    TTransaction transaction(DBController());
    Exec(DMToolsSearchs::DeleteEveryField());
    Exec(DMToolsSearchs::DeleteEverySearch());
    transaction.Commit();
}

void TToolsSearchsModel::RegenerateDefaults() {
    TTransaction transaction(DBController());
    CleanupCurrentValues();
    CheckEmptySearchInformation();
    transaction.Commit();
}

void TToolsSearchsModel::InsertDataSEARCH_TABLES(const QList<const TListQuery*>& AQueries) {
    auto insert = DBController().GetQuery(DMToolsSearchs::InsertSearch());
    insert->SetParam(QStringLiteral("prmCD_USER"), DefaultUser);
    for (const TListQuery* query : AQueries) {
        insert->SetParam(QStringLiteral("prmCD_SEARCH"), query->SearchCode);
        insert->SetParam(QStringLiteral("prmDS_SEARCH"), query->SearchDescription());
        insert->ExecSQL();
    }
}

void TToolsSearchsModel::InsertDataSEARCH_FIELDS(const QList<const TListQuery*>& AQueries) {
    auto insert = DBController().GetQuery(DMSearchs::InsertUserField());
    for (const TListQuery* query : AQueries)
        RegenerateSearchFields(*query, *insert);
}

void TToolsSearchsModel::RegenerateSearchFields(const TListQuery& AQuery) {
    auto insert = DBController().GetQuery(DMSearchs::InsertUserField());
    TTransaction transaction(DBController());
    RegenerateSearchFields(AQuery, *insert);
    transaction.Commit();
}

void TToolsSearchsModel::RegenerateSearchFields(const TListQuery& AQuery, TQuery& AInsert) {
    auto remove = DBController().GetQuery(DMToolsSearchs::DeleteSearchFields());
    remove->SetParam(QStringLiteral("prmCD_USER"), DefaultUser);
    remove->SetParam(QStringLiteral("prmCD_SEARCH"), AQuery.SearchCode);
    remove->ExecSQL();
    for (const TSearchFieldRow& row : DeriveSearchFields(AQuery))
        InsertRow(AInsert, AQuery.SearchCode, row);
}

void TToolsSearchsModel::InsertRow(TQuery& AInsert, const QString& ASearchCode, const TSearchFieldRow& ARow) {
    AInsert.SetParam(QStringLiteral("prmCD_USER"), DefaultUser);
    AInsert.SetParam(QStringLiteral("prmCD_SEARCH"), ASearchCode);
    AInsert.SetParam(QStringLiteral("prmCD_FIELD"), ARow.CD_FIELD);
    AInsert.SetParam(QStringLiteral("prmDS_FIELD"), ARow.DS_FIELD);
    AInsert.SetParam(QStringLiteral("prmFIELD_ORDER"), ARow.FIELD_ORDER);
    AInsert.SetParam(QStringLiteral("prmDATA_TYPE"), ARow.DATA_TYPE);
    AInsert.SetParam(QStringLiteral("prmUSE_IN_SEARCH"), ARow.USE_IN_SEARCH);
    AInsert.ExecSQL();
}

void TToolsSearchsModel::Exec(const QStringList& ASQL) {
    DBController().GetQuery(ASQL)->ExecSQL();
}

QList<TSearchFieldRow> TToolsSearchsModel::DeriveSearchFields(const TListQuery& AQuery) {
    QList<TSearchFieldRow> rows;
    int position = 0;
    for (const QString& candidate : GetColumns(AQuery.SQL)) {
        ++position;
        const QString name = GetColumnName(candidate);
        const QString type = GetColumnDataType(name, AQuery);
        // Only a column name reaches the search expressions built from these rows.
        if (type == TypeNotFound || !TTools::IsColumnIdentifier(candidate)) continue;
        rows << TSearchFieldRow{candidate, name, position, type,
                                IsASearchableField(name) ? QStringLiteral("Y") : QStringLiteral("N")};
    }
    return rows;
}

QStringList TToolsSearchsModel::GetColumns(const QStringList& ASQL) {
    QString text;
    for (const QString& line : ASQL)
        text += line + QStringLiteral("\r\n");
    QStringList found;
    if (IsBlank(text)) return found;
    // Only the select list is read: the text before the last "FROM", 0-based.
    const qsizetype limit = text.lastIndexOf(QLatin1String("FROM"));
    const qsizetype size = text.size();
    qsizetype p = 0; // 0-based: the scan goes on while p < limit, and looks at one character at least
    do {
        const QChar c = text[p];
        if (IsSpace(c)) {
            while (p < size && IsSpace(text[p]))
                ++p;
        } else if (IsDigit(c)) {
            while (p < size && IsDigit(text[p]))
                ++p;
        } else if (IsAlpha(c)) {
            QString word(c);
            for (++p; p < limit && (IsAlpha(text[p]) || IsDigit(text[p])); ++p)
                word += text[p];
            if (IsCandidate(word, found)) found << word;
        } else {
            ++p;
        }
    } while (p < limit);
    return found;
}

QString TToolsSearchsModel::GetColumnName(const QString& AQualifiedName) {
    return AQualifiedName.split(u'.').value(1);
}

QString TToolsSearchsModel::GetColumnDataType(const QString& AColumnName, const TListQuery& AQuery) {
    const TListQueryField* field = AQuery.FindField(AColumnName);
    if (!field) return TypeNotFound;
    return IsNumericKind(field->Kind) ? TypeNumeric : TypeVarchar;
}

bool TToolsSearchsModel::IsASearchableField(const QString& AColumnName) {
    static const QSet<QString> names = [] {
        QSet<QString> set;
        for (const char* name : SearchableFields)
            set.insert(QLatin1String(name));
        return set;
    }();
    return names.contains(AColumnName);
}

bool CheckSearchDefinitionsAtStartUp(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                     const TListQueryRegistry& ARegistry) {
    return TExceptionGuard::Run(QStringLiteral("TToolsSearchsModel"), [&] {
        TToolsSearchsModel(ADBController, ADisplayFormats, false, ARegistry).CheckEmptySearchInformation();
    });
}

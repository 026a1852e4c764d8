#include "DB_IntlTables.h"
#include "DB_Invoicing_TablesA.h"

namespace {

const TTableDef ControlTable{
    .Name = "CONTROL",
    .Columns = {{"CD_CONTROL", Identity("SQ_CD_CONTROL"), NotNull},
                {"DTT_UPDATE", Timestamp(), NotNull},
                {"APP_NAME", Varchar(30)},
                {"VERSION_DB", Varchar(5)},
                {"DB_LANGUAGE", Varchar(8)}},
};

const TTableDef UsersTable{
    .Name = "USERS",
    .Columns = {{"CD_USER", Varchar(12), NotNull}},
    .Keys = {PrimaryKey("PK_USERS", {"CD_USER"})},
};

const TTableDef EludibleMsgsTable{
    .Name = "ELUDIBLE_MSGS",
    .Columns = {{"CD_USER", Varchar(12), NotNull},
                {"CD_MESSAGE", Varchar(32), NotNull},
                {"ELUDE", Varchar(1), NotNull},
                {"ANSWER", Varchar(12)}},
    .Keys = {PrimaryKey("PK_AVOIDABLE_MESSAGES", {"CD_USER", "CD_MESSAGE"}),
             ForeignKey("FK_AVOIDABLE_MESSAGES_USERS", {"CD_USER"}, "USERS", {"CD_USER"})},
};

const TTableDef ReportGroupsTable{
    .Name = "REPORT_GROUPS",
    .Columns = {{"CD_REPORTGROUP", Varchar(25), NotNull}, {"DS_REPORTGROUP", Varchar(200)}},
    .Keys = {PrimaryKey("PK_REPORTS_GROUPS", {"CD_REPORTGROUP"})},
};

const TTableDef ReportsTable{
    .Name = "REPORTS",
    .Columns = {{"CD_REPORTGROUP", Varchar(25), NotNull},
                {"CD_REPORT", Varchar(100), NotNull},
                {"DS_REPORT", Varchar(200), NotNull},
                {"VERSION", Char(5), NotNullOnFirebird},
                {"ORDER_POSITION", Integer(), NotNull},
                {"DTT_MODIFY", Timestamp()},
                {"CD_USER", Char(12)},
                {"REPORT", BinaryBlob()}},
    .Keys = {PrimaryKey("PK_REPORTS", {"CD_REPORTGROUP", "CD_REPORT"}),
             ForeignKey("FK_REPORTS_GROUPS", {"CD_REPORTGROUP"}, "REPORT_GROUPS", {"CD_REPORTGROUP"})},
};

const TTableDef ReportsUsersTable{
    .Name = "REPORTS_USERS",
    .Columns = {{"CD_REPORTGROUP", Varchar(25), NotNull},
                {"CD_REPORT", Varchar(100), NotNull},
                {"CD_USER", Varchar(12), NotNull}},
    .Keys = {PrimaryKey("PK_REPORTS_USERS", {"CD_REPORTGROUP", "CD_REPORT", "CD_USER"}),
             ForeignKey("FK_REPORTS_USERS", {"CD_REPORTGROUP", "CD_REPORT"}, "REPORTS",
                        {"CD_REPORTGROUP", "CD_REPORT"})},
};

const TTableDef FormsApplicationTable{
    .Name = "FORMS_APPLICATION",
    .Columns = {{"CD_FORM", Varchar(40), NotNull}, {"DS_FORM", Varchar(100), NotNull}},
    .Keys = {PrimaryKey("PK_FORMS_APPLICATION", {"CD_FORM"})},
};

const TTableDef LayoutsTable{
    .Name = "LAYOUTS",
    .Columns = {{"CD_LAYOUT", Varchar(30), NotNull},
                {"DS_LAYOUT", Varchar(100), NotNull},
                {"CD_USER", Varchar(12), NotNull}},
    .Keys = {PrimaryKey("PK_LAYOUTS", {"CD_LAYOUT"}),
             ForeignKey("FK_LAYOUTS_USERS", {"CD_USER"}, "USERS", {"CD_USER"})},
};

const TTableDef LayoutsFormsTable{
    .Name = "LAYOUTS_FORMS",
    .Columns = {{"CD_LAYOUT", Varchar(30), NotNull},
                {"CD_FORM", Varchar(40), NotNull},
                {"TOP_POSITION", Integer(), NotNull},
                {"LEFT_POSITION", Integer(), NotNull},
                {"FORM_HEIGHT", Integer(), NotNull},
                {"FORM_WIDTH", Integer(), NotNull},
                {"TEXT_SEARCHED", Varchar(200), NotNull}},
    .Keys = {PrimaryKey("PK_LAYOUTS_FORMS", {"CD_LAYOUT", "CD_FORM"}),
             ForeignKey("FK_LAYOUTS_FORMS_LAYOUTS", {"CD_LAYOUT"}, "LAYOUTS", {"CD_LAYOUT"})},
};

const TTableDef LayoutsSerialsTable{
    .Name = "LAYOUTS_SERIALS",
    .Columns = {{"CD_LAYOUT", Varchar(30), NotNull},
                {"CD_FORM", Varchar(40), NotNull},
                {"ITEM_NAME", Varchar(50), NotNull},
                {"XML_SERIAL",
                 TextBlob().OnInterbase("BLOB SUB_TYPE TEXT").Segment(400).NoCollation().OnMSSQL("IMAGE")}},
    .Keys = {PrimaryKey("PK_LAYOUTS_SERIALS", {"CD_LAYOUT", "CD_FORM", "ITEM_NAME"}),
             ForeignKey("FK_LAYOUTS_SERIALS_LAY_FORMS", {"CD_LAYOUT", "CD_FORM"}, "LAYOUTS_FORMS",
                        {"CD_LAYOUT", "CD_FORM"})},
};

const TTableDef ViewLayoutTable{
    .Name = "VIEW_LAYOUT",
    .Columns = {{"CD_USER", Varchar(12), NotNull},
                {"VIEW_NAME", Varchar(50), NotNull},
                {"LAYOUT_MAIN_VIEW", TextBlob()},
                {"LAYOUT_LINES_VIEW", TextBlob()},
                {"LAYOUT_AUX_VIEW", TextBlob()}},
    .Keys = {PrimaryKey("PK_VIEW_LAYOUT", {"CD_USER", "VIEW_NAME"}),
             ForeignKey("FK_VIEW_LAYOUT_USERS", {"CD_USER"}, "USERS", {"CD_USER"})},
};

const TTableDef SearchsTable{
    .Name = "SEARCHS",
    .Columns = {{"CD_SEARCH", Varchar(40), NotNull},
                {"CD_USER", Varchar(12), NotNull},
                {"DS_SEARCH", Varchar(100), NotNull}},
    .Keys = {PrimaryKey("PK_SEARCHS", {"CD_USER", "CD_SEARCH"}),
             ForeignKey("FK_SEARCHSDS_USERS", {"CD_USER"}, "USERS", {"CD_USER"})},
};

const TTableDef SearchFieldsTable{
    .Name = "SEARCH_FIELDS",
    .Columns = {{"CD_USER", Varchar(12), NotNull},
                {"CD_SEARCH", Varchar(40), NotNull},
                {"CD_FIELD", Varchar(30), NotNull},
                {"DS_FIELD", Varchar(40), NotNull},
                {"FIELD_ORDER", Integer(), NotNull},
                {"DATA_TYPE", Varchar(40), NotNull},
                {"USE_IN_SEARCH", Varchar(1), NotNull}},
    .Keys = {PrimaryKey("PK_SEARCHFIELDS", {"CD_USER", "CD_SEARCH", "CD_FIELD"}).Unclustered(),
             ForeignKey("FK_SEARCHFIELDS_SEARCHS", {"CD_USER", "CD_SEARCH"}, "SEARCHS",
                        {"CD_USER", "CD_SEARCH"})},
};

} // namespace

namespace InvoicingTablesA {

QList<const TTableDef*> Control() {
    return {&ControlTable};
}

QList<const TTableDef*> IntlTables() {
    return {&IntlTablesTable()};
}

QList<const TTableDef*> IntlFields() {
    return {&IntlFieldsTable()};
}

QList<const TTableDef*> Users() {
    return {&UsersTable};
}

QList<const TTableDef*> EludibleMsgs() {
    return {&EludibleMsgsTable};
}

QList<const TTableDef*> ReportGroups() {
    return {&ReportGroupsTable};
}

QList<const TTableDef*> Reports() {
    return {&ReportsTable};
}

QList<const TTableDef*> ReportsUsers() {
    return {&ReportsUsersTable};
}

QList<const TTableDef*> Layouts() {
    return {&FormsApplicationTable, &LayoutsTable, &LayoutsFormsTable, &LayoutsSerialsTable,
            &ViewLayoutTable};
}

QList<const TTableDef*> Searchs() {
    return {&SearchsTable, &SearchFieldsTable};
}

} // namespace InvoicingTablesA

#include "DB_SystemTables.h"

#include "DB_IntlTables.h"

namespace {

const TTableDef Control{
    .Name = "CONTROL",
    .Columns = {{"CD_CONTROL", Identity("SQ_CD_CONTROL"), NotNull},
                {"DTT_UPDATE", Timestamp(), NotNull},
                {"VERSION_DB", Varchar(5)},
                {"DB_LANGUAGE", Varchar(8)},
                {"INIT_STUB", Varchar(1)}},
};

const TTableDef Installation{
    .Name = "INSTALLATION",
    .En = "Installation",
    .Es = "Instalación",
    .Columns = {{"CD_INSTALLATION", Identity("SQ_CD_INSTALLATION"), NotNull, "Installation Code",
                 "Código de Instalación"},
                {"DTT_MODIFY", Timestamp(), NotNull, "Date Modification", "Fecha de modificación"},
                {"CD_USER", Varchar(12), NotNull, "User Code", "Código de Usuario"},
                {"VERSION_DB", Varchar(5), NotNull, "Version of DB", "Versión de la Base de Datos"},
                {"ACCESS_COUNTER", Integer(), NotNull, "Access Counter", "Contador de Accesos"}},
    .Keys = {PrimaryKey("PK_INSTALLATION", {"CD_INSTALLATION"})},
};

const TTableDef Applications{
    .Name = "APPLICATIONS",
    .En = "Applications",
    .Es = "Aplicaciones",
    .Columns = {{"APPLICATION", Varchar(15), NotNull, "Application", "Aplicación"},
                {"DB_VERSION", Varchar(5), NotNull, "DB Version", "Database Versión"}},
    .Keys = {PrimaryKey("PK_APPLICATIONS", {"APPLICATION"})},
};

const TTableDef Enterprises{
    .Name = "ENTERPRISES",
    .En = "Enterprises",
    .Es = "Empresas",
    .Columns = {{"CD_ENTERPRISE", Varchar(12), NotNull, "Enterprise Code", "Código Empresa"},
                {"APPLICATION", Varchar(15), NotNull, "Application", "Aplicación"},
                {"DS_ENTERPRISE", Varchar(80), NotNull, "Enterprise Name", "Nombre Empresa"},
                {"CLOSED", Varchar(1), NotNull, "Closed", "Cerrada"},
                {"BLOCKED", Varchar(1), NotNull, "Blocked", "Bloqueada"}},
    .Keys = {PrimaryKey("PK_ENTERPRISES", {"CD_ENTERPRISE", "APPLICATION"}),
             ForeignKey("FK_APPLICATIONS_ENTERPRISES", {"APPLICATION"}, "APPLICATIONS", {"APPLICATION"})},
    .After = {Index("AK_ENTERPRISES_DS_ENTERPRISE", {"DS_ENTERPRISE"})},
};

const TTableDef Users{
    .Name = "USERS",
    .En = "Users",
    .Es = "Usuarios",
    .Columns = {{"CD_USER", Varchar(12), NotNull, "User Code", "Código Usuario"},
                {"DS_USER", Varchar(80), Nullable, "User Name", "Nombre Usuario"},
                {"THE_PASSWORD", Varchar(40), NotNull, "Password", "Password"},
                {"ACCESS_COUNTER", Integer(), NotNull, "Access Counter", "Contador de Accesos"},
                {"RESET_PWD_NT", Varchar(1), NotNull, "Reset Password Next Time",
                 "Reset Password Próxima Vez"},
                {"CONFIGURATOR", Varchar(1), NotNull, "Configurator", "Configurador"}},
    .Keys = {PrimaryKey("PK_USERS", {"CD_USER"})},
    .After = {Index("AK_USERS_DS_USER", {"DS_USER"})},
};

const TTableDef Profiles{
    .Name = "PROFILES",
    .En = "Profiles",
    .Es = "Perfiles",
    .Columns = {{"CD_PROFILE", Varchar(15), NotNull, "Profile Code", "Código Perfil"},
                {"DS_PROFILE", Varchar(80), Nullable, "Profile Name", "Nombre Perfil"},
                {"APPLICATION", Varchar(15), NotNull, "Application", "Aplicación"},
                {"PROFILE_TYPE", Varchar(12), NotNull, "Profile Type", "Tipo de Perfil"},
                {"ENABLED", Varchar(1), NotNull, "Enabled", "Habilitado"}},
    .Keys = {PrimaryKey("PK_PROFILES", {"CD_PROFILE", "APPLICATION"}),
             ForeignKey("FK_APPLICATIONS_PROFILES", {"APPLICATION"}, "APPLICATIONS", {"APPLICATION"})},
};

const TTableDef Options{
    .Name = "OPTIONS",
    .En = "Options",
    .Es = "Opciones",
    .Columns = {{"APPLICATION", Varchar(15), NotNull, "Application", "Aplicación"},
                {"CD_PROFILE", Varchar(15), NotNull, "Profile Code", "Código Perfil"},
                {"CD_PARENT", Varchar(52), NotNull, "Parent Code", "Código Padre"},
                {"CD_OPTION", Varchar(52), NotNull, "Option Code", "Código Opción"},
                {"DISPOSITION", Integer(), NotNull, "Disposition", "Disposición"},
                {"DS_OPTION", Varchar(100), NotNull, "Option Name", "Nombre Opción"},
                {"IS_ENABLED", Varchar(1), NotNull, "Is Enabled", "Está Habilitado"},
                {"IS_VISIBLE", Varchar(1), NotNull, "Is Visible", "Está Visible"}},
    .Keys = {PrimaryKey("PK_OPTIONS", {"APPLICATION", "CD_PROFILE", "CD_PARENT", "CD_OPTION"}).NonClustered(),
             ForeignKey("FK_APPLICATIONS_OPTIONS", {"APPLICATION"}, "APPLICATIONS", {"APPLICATION"})},
};

const TTableDef UserEnterprisesProfiles{
    .Name = "USER_ENTERPRISES_PROFILES",
    .En = "User/Enterprise/Profiles",
    .Es = "Usuarios/Empresas/Perfiles",
    .Columns = {{"CD_USER", Varchar(12), NotNull, "User Code", "Código Usuario"},
                {"CD_PROFILE", Varchar(15), NotNull, "Profile Code", "Código Perfil"},
                {"APPLICATION", Varchar(15), NotNull, "Application", "Aplicación"},
                {"CD_ENTERPRISE", Varchar(12), NotNull, "Enterprise Code", "Código Empresa"}},
    .Keys = {PrimaryKey("PK_USER_PROFILES", {"CD_USER", "CD_PROFILE", "APPLICATION", "CD_ENTERPRISE"}),
             ForeignKey("FK_USERS_USER_ENTS_PROFS", {"CD_USER"}, "USERS", {"CD_USER"}),
             ForeignKey("FK_PROFILES_USER_ENTS_PROFS", {"CD_PROFILE", "APPLICATION"}, "PROFILES",
                        {"CD_PROFILE", "APPLICATION"}),
             ForeignKey("FK_ENTERPRISES_USER_ENTS_PROFS", {"CD_ENTERPRISE", "APPLICATION"}, "ENTERPRISES",
                        {"CD_ENTERPRISE", "APPLICATION"})},
};

const TTableDef Tooltips{
    .Name = "TOOLTIPS",
    .En = "Tool Tips",
    .Es = "Tool Tips",
    .Columns = {{"MODULE", Varchar(50), NotNull, "Module", "Módulo"},
                {"NAME", Varchar(50), NotNull, "Name", "Nombre"},
                {"TIP", Varchar(120), Nullable, "Tip", "Tip"}},
    .After = {PrimaryKey("PK_TOOLTIPS", {"MODULE", "NAME"})},
};

const TTableDef ViewLayout{
    .Name = "VIEW_LAYOUT",
    .En = "View Layout",
    .Es = "Disposición Vista",
    .Columns = {{"CD_USER", Varchar(12), NotNull, "User Code", "Código Usuario"},
                {"VIEW_NAME", Varchar(50), NotNull, "View Name", "Nombre Vista"},
                {"LAYOUT_MAIN_VIEW", TextBlob(), Nullable, "Layout Main View", "Disposición Vista Principal"},
                {"LAYOUT_LINES_VIEW", TextBlob(), Nullable, "Layout Lines View", "Disposición Vista Líneas"},
                {"LAYOUT_AUX_VIEW", TextBlob(), Nullable, "Layout Aux View", "Disposición Vista Auxiliar"}},
    .Keys = {PrimaryKey("PK_VIEW_LAYOUT", {"CD_USER", "VIEW_NAME"}),
             ForeignKey("FK_VIEW_LAYOUT_USERS", {"CD_USER"}, "USERS", {"CD_USER"})},
};

} // namespace

const QList<TTableStep>& SystemTableSteps() {
    // Progress text after "Creating Table ", and the table.
    static const QList<TTableStep> steps = [] {
        const QList<QPair<QString, const TTableDef*>> named{
            {"CONTROL", &Control},
            {"INTL_TABLES", &IntlTablesTable()},
            {"INTL_FIELDS", &IntlFieldsTable()},
            {"INSTALLATION", &Installation},
            {"APPLICATIONS", &Applications},
            {"ENTERPRISES", &Enterprises},
            {"USERS", &Users},
            {"PROFILES", &Profiles},
            {"OPTIONS", &Options},
            {"USER_ENT_PROFILES", &UserEnterprisesProfiles},
            {"TOOLTIPS", &Tooltips},
            {"VIEW_LAYOUT", &ViewLayout},
        };
        QList<TTableStep> list;
        for (const auto& [name, table] : named)
            list.append({QStringLiteral("Creating Table ") + name, {table}});
        return list;
    }();
    return steps;
}

#include "IntlConfigUser.h"

#include "Corvelan.IntlTable.h"
#include "ORMConfigUser.h"

#include <iterator>

namespace {

using T = TIntlConfigUser;

// clang-format off
const TIntlText<T> Texts[] = {
    {&T::CaptionConfigUser, "User Configuration", "Configuración de Usuario"},
    {&T::BtnModify, "Modify", "Modificar"},
    {&T::BtnCancel, "Cancel", "Cancelar"},
    {&T::BtnAccept, "Accept", "Acceptar"},
    {&T::TextMandatoryField, "Mandatory field.", "Dato obligatorio"},
    {&T::TextAtLessOfThisLength, "At less of %s characters long.", "Al menos de %s carácteres de longitud."},
    {&T::TextEditWindowCantClose, "Window can't be closed while is in edition mode.", "No puede cerrarse la ventana si está en modo edición."},
    {&T::TextTheTableIsEmpty, "The table is empty", "La tabla está vacia"},
    {&T::TextPasswordsDiffer, "The password and its confirmation are different.", "El password y su confirmación no coinciden."},
    {&T::TabItemReports, "User Reports", "Informes de Usuario"},
    {&T::TabItemSeries, "User Series", "Series de Usuario"},
    {&T::TabItemEmailServer, "email Server", "Servidor email"},
    {&T::LabelShowList, "Show List", "Muestra Lista"},
    {&T::LabelNameOfTheReport, "Name of the Report", "Nombre del Informe"},
    {&T::LabelNumberOfCopies, "Nr of Copies", "Nº de Copias"},
    {&T::ReportBDG_PRS, "Budgets Purchases", "Presupuestos Compras"},
    {&T::ReportBDG_SLS, "Budgets Sales", "Presupuestos Ventas"},
    {&T::ReportORD_PRS, "Orders Purchases", "Pedidos Compras"},
    {&T::ReportORD_SLS, "Orders Sales", "Pedidos Ventas"},
    {&T::ReportORD_MNF, "Orders Manufacturing", "Pedidos Manufacturing"},
    {&T::ReportDLN_PRS, "Delivery Notes Purchases", "Albaranes Compras"},
    {&T::ReportDLN_SLS, "Delviery Notes Sales", "Albaranes Ventas"},
    {&T::ReportINV_PRS, "Invoices Purchases", "Facturas Compras"},
    {&T::ReportINV_SLS, "Invoices Sales", "Facturas Ventas"},
    {&T::SeriesBDG_PRS, "Budgets Series (purchases)", "Serie de Presupuestos (compras)"},
    {&T::SeriesBDG_SLS, "Budgets Series (salse)", "Serie de Presupuestos (vetnas)"},
    {&T::SeriesORD_SLS, "Orders Sereis (sales)", "Serie de Pedidos (ventas)"},
    {&T::SeriesORD_PRS, "Orders Series (purchases)", "Serie de Pedidos (compras)"},
    {&T::SeriesORD_MNF, "Orders Series (manufacturing)", "Serie de Pedidos (manufacturing)"},
    {&T::SeriesDLN_PRS, "Delivery Notes Series (purchases)", "Serie de Albaranes (compras)"},
    {&T::SeriesDLN_SLS, "Delviery Notes Series (sales)", "Serie de Albaranes (ventas)"},
    {&T::SeriesINV_PRS, "Invoices Series Purchases", "Serie de Facturas (compras)"},
    {&T::SeriesINV_SLS, "Invoices Series Sales", "Serie de Facturas (ventas)"},
    {&T::LabelSMTP_ADDRESS, "email Server address", "Dirección del Servidor de correo electrónico"},
    {&T::LabelSMTP_USERNAME, "User name", "Nombre de Usuario"},
    {&T::LabelSMTP_PASSWORD, "Password", "Password"},
    {&T::LabelPASSWORD_REP, "Password (confirmation)", "Password (confirmación)"},
    {&T::LabelSMTP_PORT, "Port", "Puerto"},
    {&T::LabelSMTP_TLS_SSL, "TLS/SLS", "TLS/SSL"},
    {&T::LabelMAIL_FROM, "email address for the \"from\" field", "Dirección email del remitente"},
    {&T::LabelMAIL_CC, "Send a copy to: (email address)", "Enviar una copia a: (Dirección de email)"},
    {&T::BtnTestEmail, "Test de email", "Test de email"},
};
// clang-format on

const QString T::*const ReportLabels[] = {&T::ReportBDG_PRS, &T::ReportBDG_SLS, &T::ReportORD_PRS,
                                          &T::ReportORD_SLS, &T::ReportORD_MNF, &T::ReportDLN_PRS,
                                          &T::ReportDLN_SLS, &T::ReportINV_PRS, &T::ReportINV_SLS};
const QString T::*const SeriesLabels[] = {&T::SeriesBDG_PRS, &T::SeriesBDG_SLS, &T::SeriesORD_PRS,
                                          &T::SeriesORD_SLS, &T::SeriesORD_MNF, &T::SeriesDLN_PRS,
                                          &T::SeriesDLN_SLS, &T::SeriesINV_PRS, &T::SeriesINV_SLS};
// The labels stand in the order of the print kinds, which end with STT_CMM (no label).
int KindIndex(const QString& AKind) {
    const auto index = TConfigUserOrm::PrintKinds().indexOf(AKind);
    return index < qsizetype(std::size(ReportLabels)) ? int(index) : -1;
}

} // namespace

TIntlConfigUser::TIntlConfigUser(TLanguageLocation ALang) {
    ChangeLanguage(ALang);
}

void TIntlConfigUser::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}

QString TIntlConfigUser::ReportLabel(const QString& AKind) const {
    const int index = KindIndex(AKind);
    return index < 0 ? QString() : this->*ReportLabels[index];
}

QString TIntlConfigUser::SeriesLabel(const QString& AKind) const {
    const int index = KindIndex(AKind);
    return index < 0 ? QString() : this->*SeriesLabels[index];
}

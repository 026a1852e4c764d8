#include "IntlInformation.h"

#include "Corvelan.InstallationSettings.h"
#include "Corvelan.IntlTable.h"

namespace {

// clang-format off
const TIntlText<TIntlInformation> InformationTexts[] = {
    {&TIntlInformation::BtnAccept, "Accept", "Aceptar"},
    {&TIntlInformation::CaptionInformation, "Information about Installation", "Información de la Instalación"},
    {&TIntlInformation::LabelProduct, "Product", "Producto"},
    {&TIntlInformation::LabelVersion, "Version", "Versión"},
    {&TIntlInformation::LabelDatabase, "Database", "Base de Datos"},
    {&TIntlInformation::LabelCurrentEnterprise, "Active Enterprise", "Empresa Activa"},
    {&TIntlInformation::LabelCurrentUser, "Active User", "Usuario Activo"},
    {&TIntlInformation::LabelUserProfile, "User Profile", "Perfil Usuario"},
};

const TIntlText<TIntlAboutInvoicing> AboutTexts[] = {
    {&TIntlAboutInvoicing::Caption, "About...", "Acerca de..."},
    {&TIntlAboutInvoicing::BtnClose, "Close", "Cerrar"},
    {&TIntlAboutInvoicing::LabelSupport, "Support", "Soporte"},
};
// clang-format on

QString MakerText(const char* AKey, const char* ADefault) {
    return InstallationSettings::Text(QString::fromLatin1(AKey), QString::fromUtf8(ADefault));
}

} // namespace

TIntlInformation::TIntlInformation(TLanguageLocation ALang) {
    ChangeLanguage(ALang);
}

void TIntlInformation::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, InformationTexts, ALang);
}

TIntlAboutInvoicing::TIntlAboutInvoicing(TLanguageLocation ALang) {
    FillTexts(*this, AboutTexts, ALang);
    if (IsSpanishLanguage(ALang)) {
        LabelCity = MakerText("Maker/CityES", "28001 Madrid");
        LabelCountry = MakerText("Maker/CountryES", "España");
        LabelWeb = MakerText("Maker/WebES", "www.corvelan.es");
    } else {
        LabelCity = MakerText("Maker/CityEN", "28001 Madrid");
        LabelCountry = MakerText("Maker/CountryEN", "Spain");
        LabelWeb = MakerText("Maker/WebEN", "www.corvelan.com");
    }
}

QString MakerAddress() {
    return MakerText("Maker/Address", "Calle del Taller 1");
}

QString MakerPhone() {
    return MakerText("Maker/Phone", "+34 910 000 000");
}

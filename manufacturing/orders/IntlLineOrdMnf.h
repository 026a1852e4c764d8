#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The texts of the order-line and component windows, Spanish for every Spanish language.
namespace IntlLineOrdMnf {

QHash<QString, QString> LineTexts(TLanguageLocation ALanguage);
QHash<QString, QString> ComponentTexts(TLanguageLocation ALanguage);
QString LineCaption(TLanguageLocation ALanguage);
// The composition tree's column captions.
QStringList CompositionHeaders(TLanguageLocation ALanguage);
QString ComponentCaption(TLanguageLocation ALanguage);

// Messages, English / Spanish.
QString Text(TLanguageLocation ALanguage, const char* AEnglish, const char* ASpanish);
inline constexpr const char* ItemNotFound[] = {"The Item indicated not is in the database",
                                               "El artículo indicado no está en la base de datos"};
inline constexpr const char* ItemCodeNotFound[] = {"The Item code doesn't exists in the database",
                                                   "El código del artículo no existe en la base de datos"};
inline constexpr const char* FirstDeploy[] = {"Deploy the composition before accept",
                                              "Debe desplegar la composición antes de aceptar"};
inline constexpr const char* AnyChangeWillDeployAgain[] = {
    "Any change in line data will deploy again, lossing the changes made",
    "Cualquier cambio en los datos de la línea, despiezará el mueble de nuevo, perdiendo los cambios hechos"};
inline constexpr const char* DeployBeforeDraw[] = {"Composition must be deployed before draw it",
                                                   "Debe realizar el despiece antes de dibujar"};
inline constexpr const char* LineChangesCanceled = "Changes in the line Canceled";
inline constexpr const char* CloneNotDeveloped =
    "Still not developed!!!!!   Here, we are going to clone the current selected component";

} // namespace IntlLineOrdMnf

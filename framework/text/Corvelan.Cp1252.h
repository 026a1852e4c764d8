#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252 text, as the files other Windows programs exchange with us hold it.
// A character the code page cannot hold becomes "?"; the five bytes the code page
// leaves undefined read as the control characters of the same number.
QByteArray ToCp1252(QStringView AText);
QString FromCp1252(QByteArrayView ABytes);

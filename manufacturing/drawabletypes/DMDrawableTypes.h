#pragma once

#include <QStringList>

// The SQL texts of the drawable kinds of a user (:prmCD_USER).
namespace DMDrawableTypes {

// The user's rows in a stable order, by code.
inline const QStringList QDrawableTypes{
    QStringLiteral("SELECT CD_USER, CD_CSG_OBJECT, DRAWABLE"), QStringLiteral("FROM DRAWABLE_TYPES"),
    QStringLiteral("WHERE CD_USER = :prmCD_USER"), QStringLiteral("ORDER BY CD_CSG_OBJECT")};

inline const QStringList StoredCodes{QStringLiteral("SELECT CD_CSG_OBJECT FROM DRAWABLE_TYPES"),
                                     QStringLiteral("WHERE CD_USER = :prmCD_USER")};

inline const QStringList DrawnCodes{QStringLiteral("SELECT CD_CSG_OBJECT FROM DRAWABLE_TYPES"),
                                    QStringLiteral("WHERE CD_USER = :prmCD_USER AND DRAWABLE = 'T'"),
                                    QStringLiteral("ORDER BY CD_CSG_OBJECT")};

inline const QStringList Insert{
    QStringLiteral("INSERT INTO DRAWABLE_TYPES (CD_USER, CD_CSG_OBJECT, DRAWABLE)"),
    QStringLiteral("VALUES (:prmCD_USER, :prmCD_CSG_OBJECT, 'T')")};

inline const QStringList Update{
    QStringLiteral("UPDATE DRAWABLE_TYPES SET DRAWABLE = :prmDRAWABLE"),
    QStringLiteral("WHERE CD_USER = :prmCD_USER AND CD_CSG_OBJECT = :prmCD_CSG_OBJECT")};

} // namespace DMDrawableTypes

#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of COLORS: a finish parts are made and drawn in, whether it has an orientation
// ("Y"/"N"), its RGBA text (see TColorOrmHelper), the file its picture came from and the
// picture (the bytes of a PNG file).
class TColorOrm : public TCustomOrm {
public:
    explicit TColorOrm(const TDisplayFormats& formats);

    std::unique_ptr<TColorOrm> Clone() const { return CloneOrm(*this); }
    // Every column of COLORS.
    static const TRecordColumns& Columns();

    TOrmField* FCD_COLOR = nullptr;
    TOrmField* FDS_COLOR = nullptr;
    TOrmField* FHAS_ORIENTATION = nullptr;
    TOrmField* FALPHA_COLOR = nullptr;
    TOrmField* FFILE_NAME = nullptr;
    TOrmField* FIMG_PHOTO = nullptr;

protected:
    void Initialize() override;
};

// The RGBA text of a colour, nine characters: a mark never read ("#" as stored, "$"
// once SetAlpha changed it), then alpha, red, green and blue as two hexadecimal digits
// each ("#FFFFFF00" is opaque yellow). Each component in the forms the drawings use: its
// two characters as stored ("00" without a text), its value 0 to 255 (0 when the pair is
// no hexadecimal number), its fraction of 255, and the fraction as OpenSCAD reads it
// ("0.50196", always in the C locale). The fraction forms fail on a pair that is no
// hexadecimal number.
class TColorOrmHelper {
public:
    explicit TColorOrmHelper(const TColorOrm& AColor);
    // The same forms of a text (null: no colour).
    static TColorOrmHelper OfText(const QString& AText);

    QString GetHexAlpha() const { return Hex(AlphaAt); }
    QString GetHexR() const { return Hex(RedAt); }
    QString GetHexG() const { return Hex(GreenAt); }
    QString GetHexB() const { return Hex(BlueAt); }
    int GetAlpha() const { return Value(AlphaAt); }
    int GetR() const { return Value(RedAt); }
    int GetG() const { return Value(GreenAt); }
    int GetB() const { return Value(BlueAt); }
    double GetPrcAlpha() const { return Fraction(AlphaAt); }
    double GetPrcR() const { return Fraction(RedAt); }
    double GetPrcG() const { return Fraction(GreenAt); }
    double GetPrcB() const { return Fraction(BlueAt); }
    QString GetScadAlpha() const { return Scad(AlphaAt); }
    QString GetScadR() const { return Scad(RedAt); }
    QString GetScadG() const { return Scad(GreenAt); }
    QString GetScadB() const { return Scad(BlueAt); }
    // Whether the text is a mark and eight hexadecimal digits.
    bool IsWellFormed() const;

    // The colour's alpha becomes the value (kept within 0 to 255), its text "$" and the
    // alpha before its red, green and blue; the record must be in edit state.
    static void SetAlpha(TColorOrm& AColor, int AValue);

private:
    explicit TColorOrmHelper(QString AText, bool ANull) : FText(std::move(AText)), FNull(ANull) {}

    static constexpr int AlphaAt = 1;
    static constexpr int RedAt = 3;
    static constexpr int GreenAt = 5;
    static constexpr int BlueAt = 7;

    QString Hex(int AAt) const;
    int Value(int AAt) const;
    double Fraction(int AAt) const;
    QString Scad(int AAt) const;

    QString FText;
    bool FNull;
};

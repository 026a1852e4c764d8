#pragma once

#include <QString>

// Reversible obfuscation of connection passwords. Both programs read and write the
// same form: "#" followed by each character's decimal code.
class TEncode {
public:
    TEncode();

    QString Encode(const QString& Value);
    QString Decode(const QString& Value);

    void SetText(const QString& TextIn);
    QString GetText();

    void SetDecimalOut(bool Dec_Out);
    void SetMoveNumber(int MoveN);

    QString Key() const { return FKey; }
    void SetKey(const QString& Value) { FKey = Value; }
    bool Turning() const { return FTurning; }
    void SetTurning(bool Value) { FTurning = Value; }
    QString Sequence() const { return FSequence; }
    void SetSequence(const QString& Value) { FSequence = Value; }
    int MoveNumber() const { return FMoveNumber; }
    bool DecimalOut() const { return FDecimalOut; }

private:
    void SetTextBC(const QString& TextIn);
    QString GettextBC();
    QString En_Decode();
    void XorConversion();
    void TurnConversion();
    void MoveConversion();
    void Make_numbers();
    void Make_Charakters();
    void ApplySettings(bool decoding);

    QString FTextInOut;
    QString FText;
    QString FKey;
    bool FTurning = false;
    int FMoveNumber = 0;
    bool FDecimalOut = false;
    QString FSequence;
    int LengthText = 0;
    int LengthKey = 0;
};

// Convenience wrappers: a fresh encoder per call, as callers are expected to do.
// Encode refuses a text that would not come back from Decode.
QString EncodePassword(const QString& plain);
QString DecodePassword(const QString& encoded);

// The parts that bring their own script or STL text: instance files and their lines.
#include "ControllerOpenSCAD.h"

#include "Corvelan.Exceptions.h"
#include "OpenSCADDrawing.h"
#include "OpenSCADText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace OpenSCADText;

namespace {

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

QString Code(const TComponentOrm& APart) {
    return APart.Field(QStringLiteral("CD_COMPONENT")).AsString().trimmed();
}

QString ImportLine(const char* AIndent, const QString& AInstance, const char* AEnd = "") {
    return S(AIndent) + S("import(\"") + AInstance + S(".stl\");") + S(AEnd);
}

} // namespace

// Two codes with one identifier ("A-1", "A_1") would share files: the later gets a suffix.
QString TOpenSCADController::InstanceId(const QString& ACode) {
    if (const auto known = FDrawing->CodeIds.constFind(ACode); known != FDrawing->CodeIds.constEnd())
        return *known;
    const QString id = Identifier(ACode);
    QString candidate = id;
    for (int n = 2; FDrawing->IdOwners.contains(candidate); ++n)
        candidate = id + u'_' + QString::number(n);
    FDrawing->IdOwners.insert(candidate, ACode);
    FDrawing->CodeIds.insert(ACode, candidate);
    return candidate;
}

QString TOpenSCADController::NumberedInstance(const TComponentOrm& APart) {
    const QString id = InstanceId(Code(APart));
    const int number = FDrawing->Counters.value(id) + 1;
    FDrawing->Counters.insert(id, number);
    return id + u'_' + QString::number(number).rightJustified(3, u'0');
}

QString TOpenSCADController::SharedInstance(const TComponentOrm& APart, bool& AFirst) {
    const QString id = InstanceId(Code(APart));
    if (FDrawing->Counters.value(id) == 0) FDrawing->Counters.insert(id, 1);
    AFirst = !FDrawing->SharedFiles.contains(id);
    FDrawing->SharedFiles.insert(id);
    return id;
}

TOpenSCADController::TPartLines
TOpenSCADController::InstanceLines(TCSGObject AKind, const TComponentOrm& APart, const QString& AIndent) {
    const TOrmField& script = APart.Field(QStringLiteral("SCRIPT_DRAWING"));
    const TOrmField& stl = APart.Field(QStringLiteral("SCRIPT_STL"));
    if (script.IsNull() && stl.IsNull()) {
        switch (AKind) {
        case TCSGObject::csgProfile:
            throw Exception(TextProfileWithoutDrawing);
        case TCSGObject::csgSpecificDrawing:
            throw Exception(TextOtherWithoutDrawing + Code(APart) + u']');
        case TCSGObject::csgOtherOp:
            throw Exception(TextOtherOpWithoutDrawing);
        default:
            throw Exception(TextCagedWithoutDrawing);
        }
    }
    const bool fromScript = !script.IsNull();
    QString instance;
    if (fromScript) {
        instance = NumberedInstance(APart);
        SaveScriptToFile(APart, LinesOf(script.AsString()), instance);
        FDrawing->Uses << S("use<") + instance + S(".scad>;");
    } else if (AKind == TCSGObject::csgProfile || AKind == TCSGObject::csgCaged) {
        instance = NumberedInstance(APart);
        SaveSTLToFile(APart, instance);
    } else {
        bool first = false;
        instance = SharedInstance(APart, first);
        if (first) SaveSTLToFile(APart, instance);
    }

    const TDrawing::TForms main = MainColor(APart);
    const QString color =
        Filled(S("color(c = [%s, %s, %s], alpha = %s) {"), {main[0], main[1], main[2], main[3]});
    const QString yellow = Filled(S("         color(\"Yellow\", %s) {"), {main[3]});
    const QString height = Measure(APart.Field(QStringLiteral("DIM_Z")).AsFixed());
    const QString module = S("Mod") + instance + S("();");
    const bool solid = FOptions.SolidOperations;
    TPartLines result;
    QStringList& lines = result.Lines;
    result.Target = TPartLines::Solids;
    switch (AKind) {
    case TCSGObject::csgProfile:
        lines << S("      ") + color << Filled(S("         linear_extrude(%f) "), {height});
        if (fromScript)
            lines << S("            ") + module;
        else
            lines << S("            projection(){") << ImportLine("               ", instance)
                  << S("            }");
        lines << S("      }");
        break;
    case TCSGObject::csgSpecificDrawing:
        if (fromScript)
            lines << Padded(S("      union(){"), 83) << S("         ") + color
                  << S("            ") + module + u' ' << S("      }  } ");
        else
            lines << S("      ") + color << ImportLine("         ", instance) << S("      }");
        break;
    case TCSGObject::csgCaged:
        if (!solid) result.Target = TPartLines::Gaps;
        if (fromScript && solid)
            lines << Padded(S("      union(){"), 67) << yellow
                  << Filled(S("            linear_extrude(%f) "), {height})
                  << S("               ") + module + QString(30, u' ') << Padded(S("      }  }"), 67);
        else if (fromScript)
            lines << Padded(S("      union(){"), 65) << Filled(S("         linear_extrude(%f) "), {height})
                  << S("            ") + module + QString(31, u' ') << Padded(S("      }"), 65);
        else if (solid)
            lines << Padded(S("      union(){"), 68) << yellow
                  << Filled(S("            linear_extrude(%f) "), {height})
                  << Padded(S("               projection(){"), 68)
                  << ImportLine("                  ", instance) << Padded(S("      }   }   }"), 68);
        else
            lines << Padded(S("      union(){"), 65) << Filled(S("         linear_extrude(%f) "), {height})
                  << Padded(S("            projection(){"), 65) << ImportLine("               ", instance)
                  << Padded(S("      }   }"), 65);
        break;
    default: // csgOtherOp
        if (!solid) result.Target = TPartLines::Gaps;
        if (fromScript && solid)
            lines << Padded(S("      union(){"), 59) << yellow
                  << S("            ") + module + QString(25, u' ') << Padded(S("      }  }"), 59);
        else if (fromScript)
            lines << Padded(S("      union(){"), 37) << S("            ") + module + S("   ")
                  << Padded(S("      }"), 37);
        else if (solid)
            lines << Padded(S("      union(){"), 59) << yellow << ImportLine("            ", instance)
                  << Padded(S("      }  }"), 59);
        else
            lines << Padded(S("      union(){"), 41) << ImportLine("         ", instance, " ")
                  << Padded(S("      }"), 41);
        break;
    }
    for (QString& line : lines)
        line.prepend(AIndent);
    return result;
}

bool TOpenSCADController::WriteFile(const QString& AName, const QByteArray& AContent) {
    const QString path = QDir(FFolder).filePath(AName);
    if (QFile::exists(path) && !QFile::remove(path)) return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(AContent) == AContent.size() && file.flush();
}

bool TOpenSCADController::SaveToFolder(const QString& AFileName, const QStringList& ALines) {
    const QString name = QFileInfo(AFileName).fileName();
    if (name.isEmpty() || name == S(".") || name == S("..")) return false;
    return WriteFile(name, FileBytes(ALines));
}

// Each occurrence gets its own file: OpenSCAD runs a used file's module with that
// file's variables, which carry the occurrence's values.
void TOpenSCADController::SaveScriptToFile(const TComponentOrm& APart, const QStringList& AScript,
                                           const QString& AInstance) {
    QStringList lines{QString(), S("/* Abobe the original code */"), S("/* Saving Script */"), QString()};
    lines << AScript;
    const QString id = Identifier(Code(APart));
    const QString path = QDir(FFolder).filePath(AInstance + S(".scad"));
    if (QFile::exists(path)) QFile::remove(path);
    if (!ModuleNameCorresponds(lines, id)) throw Exception(TextModuleName);
    lines = Properties(APart) + Variables(APart) + lines;
    lines << QString() << S("/* Next Code is for allow the module to be called from out of this file */")
          << S("module Mod") + AInstance + S("(){") + QString(45, u' ')
          << S("   Mod") + id.toUpper() + S("();   ") << Padded(S("}"), 74);
    if (!WriteFile(AInstance + S(".scad"), FileBytes(lines))) ShowMessage(TextFileNotWritten);
}

void TOpenSCADController::SaveSTLToFile(const TComponentOrm& APart, const QString& AInstance) {
    if (!WriteFile(AInstance + S(".stl"), APart.Field(QStringLiteral("SCRIPT_STL")).AsString().toUtf8()))
        ShowMessage(TextFileNotWritten);
}

QStringList TOpenSCADController::ColorValues(const QString& ACode) const {
    QStringList lines{S("ALPHA = ") + ScadOpacity() + u';'};
    if (const TColorOrm* color = StoredColor(ACode)) {
        const TColorOrmHelper rgba(*color);
        lines << S("RED   = ") + rgba.GetScadR() + u';' << S("GREEN = ") + rgba.GetScadG() + u';'
              << S("BLUE  = ") + rgba.GetScadB() + u';';
    } else {
        lines << S("RED   = 1;") << S("GREEN = 1;") << S("BLUE  = 1;");
    }
    return lines;
}

// The occurrence's values as global variables, each followed by its synonyms.
QStringList TOpenSCADController::Variables(const TComponentOrm& APart) const {
    const TSynonymDictionary& synonyms = FDrawing->Synonyms;
    QStringList lines;
    const auto line = [&lines](const QString& AName, const QString& AValue, bool AQuoted) {
        lines << VariableName(AName) + S(" = ") + (AQuoted ? u'"' + Quoted(AValue) + u'"' : AValue) + u';';
    };
    const auto variable = [&](const QString& AField, const QString& AValue, bool AQuoted, bool AUpper) {
        line(AField, AValue, AQuoted);
        const auto found = synonyms.constFind(AField);
        if (found == synonyms.constEnd()) return;
        for (const QString& name : {found->SynonymTwo, found->SynonymName})
            if (!name.isEmpty()) line(AUpper ? name.toUpper() : name, AValue, AQuoted);
    };
    const auto text = [&APart](const char* AField) { return APart.Field(S(AField)).AsString(); };
    const auto measure = [&APart](const char* AField) { return Measure(APart.Field(S(AField)).AsFixed()); };
    variable(S("CD_COMPONENT"), Identifier(Code(APart)), true, false);
    line(S("DS_COMPONENT"), text("DS_COMPONENT"), true);
    variable(S("CD_COLOR"), text("CD_COLOR"), true, false);
    lines << ColorValues(text("CD_COLOR"));
    for (const char* field : {"DIM_X", "DIM_Y", "DIM_Z", "PRICE"})
        variable(S(field), measure(field), false, false);
    variable(S("PACKAGE"), QString::number(APart.Field(S("PACKAGE")).AsInteger()), false, true);
    for (const char* field : {"MNF_PATH", "PROGRAM_ID", "EXPLANATION"})
        variable(S(field), text(field), true, true);
    return lines;
}

// The item's property values: the fields added to the record after its own columns,
// the last one first.
QStringList TOpenSCADController::Properties(const TComponentOrm& APart) {
    static const int ownColumns = TComponentOrm(TDisplayFormats()).DataSet().FieldCount();
    QStringList lines;
    const TMemDataSet& fields = APart.DataSet();
    for (int i = ownColumns; i < fields.FieldCount(); ++i) {
        const TOrmField& field = fields.Field(i);
        const QString name = VariableName(field.FieldName());
        QString line;
        if (IsIntegerKind(field.Kind()))
            line = Filled(S(" %s =  %d;"), {name, QString::number(field.AsInteger())});
        else if (field.Kind() == ftCurrency)
            line = Filled(S(" %s =  %f; "), {name, Measure(field.AsFixed())});
        else if (field.Kind() == ftWideString || field.Kind() == ftWideMemo)
            line = Filled(S(" %s = \"%s\";"), {name, Quoted(field.AsString())});
        else
            line = Filled(S(" %s = \"\";"), {name});
        lines.prepend(line);
    }
    return lines;
}

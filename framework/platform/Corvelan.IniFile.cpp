#include "Corvelan.IniFile.h"

#include "Corvelan.Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// Whether a section or a key of the file has the name asked for, in any case: the nameless
// part before the first section, and a line without a key, have none.
bool Named(const QString& name, const QString& asked) {
    return !name.isEmpty() && name.compare(asked, Qt::CaseInsensitive) == 0;
}

QString SectionHeaderName(const QString& line) {
    if (line.size() < 2 || !line.startsWith(u'[') || !line.endsWith(u']')) return QString();
    return line.mid(1, line.size() - 2).trimmed();
}

bool IsComment(const QString& line) {
    return line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#');
}

[[noreturn]] void CannotWrite(const QString& fileName, const QString& reason) {
    throw Exception(QStringLiteral("The file \"%1\" cannot be written: %2")
                        .arg(QDir::toNativeSeparators(fileName), reason));
}

} // namespace

TIniFile::TIniFile(const QString& FileName) : FFileName(FileName) {
    QFile file(FileName);
    if (file.open(QIODevice::ReadOnly)) LoadFromText(QString::fromUtf8(file.readAll()));
}

void TIniFile::LoadFromText(const QString& Text) {
    FSections.clear();
    FSections.append(TSection{});
    QString text = Text;
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        const QString trimmed = line.trimmed();
        const QString header = SectionHeaderName(trimmed);
        if (!header.isEmpty()) {
            FSections.append(TSection{header, {TLine{line, {}, {}}}});
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        if (IsComment(trimmed) || equals <= 0) {
            FSections.last().Lines.append(TLine{line, {}, {}});
            continue;
        }
        FSections.last().Lines.append(
            TLine{line, trimmed.left(equals).trimmed(), trimmed.mid(equals + 1).trimmed()});
    }
    // split() gives one empty piece after a final line break; it is not a line.
    QList<TLine>& last = FSections.last().Lines;
    if (!last.isEmpty() && last.last().Text.isEmpty() && Text.endsWith(u'\n')) last.removeLast();
}

QString TIniFile::ToText() const {
    QString text;
    for (const TSection& section : FSections)
        for (const TLine& line : section.Lines)
            text += line.Text + u'\n';
    return text;
}

const TIniFile::TLine* TIniFile::FindLine(const QString& Section, const QString& Key) const {
    for (const TSection& section : FSections) {
        if (!Named(section.Name, Section)) continue;
        for (const TLine& line : section.Lines)
            if (Named(line.Key, Key)) return &line;
    }
    return nullptr;
}

bool TIniFile::ValueExists(const QString& Section, const QString& Key) const {
    return FindLine(Section, Key) != nullptr;
}

QString TIniFile::ReadString(const QString& Section, const QString& Key, const QString& Default) const {
    const TLine* line = FindLine(Section, Key);
    return line ? line->Value : Default;
}

int TIniFile::ReadInteger(const QString& Section, const QString& Key, int Default) const {
    bool ok = false;
    const int value = ReadString(Section, Key, QString()).toInt(&ok);
    return ok ? value : Default;
}

TIniFile::TSection& TIniFile::SectionFor(const QString& Section) {
    for (TSection& section : FSections)
        if (Named(section.Name, Section)) return section;
    if (FSections.isEmpty()) FSections.append(TSection{});
    FSections.append(TSection{Section, {TLine{QStringLiteral("[%1]").arg(Section), {}, {}}}});
    return FSections.last();
}

void TIniFile::WriteString(const QString& Section, const QString& Key, const QString& Value) {
    if (Value.contains(u'\n') || Value.contains(u'\r'))
        throw Exception(
            QStringLiteral("The value of \"%1\" holds a line break and cannot be stored.").arg(Key));
    TSection& section = SectionFor(Section);
    for (TLine& line : section.Lines) {
        if (!Named(line.Key, Key)) continue;
        line.Value = Value.trimmed();
        line.Text = line.Key + u'=' + line.Value;
        return;
    }
    // New keys go after the section's last entry, before any trailing blank lines.
    qsizetype at = section.Lines.size();
    while (at > 1 && section.Lines[at - 1].Text.trimmed().isEmpty())
        --at;
    section.Lines.insert(at, TLine{Key + u'=' + Value.trimmed(), Key, Value.trimmed()});
}

void TIniFile::DeleteKey(const QString& Section, const QString& Key) {
    for (TSection& section : FSections) {
        if (!Named(section.Name, Section)) continue;
        section.Lines.removeIf([&Key](const TLine& line) { return Named(line.Key, Key); });
    }
}

int TIniFile::KeyCount(const QString& Section) const {
    int count = 0;
    for (const TSection& section : FSections) {
        if (!Named(section.Name, Section)) continue;
        for (const TLine& line : section.Lines)
            if (!line.Key.isEmpty()) ++count;
    }
    return count;
}

void TIniFile::UpdateFile() const {
    const QFileInfo target(FFileName);
    QTemporaryFile file(QDir(target.absolutePath()).filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    if (!file.open()) CannotWrite(FFileName, file.errorString());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = ToText().toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) CannotWrite(FFileName, file.errorString());
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(FFileName).constData()) != 0)
        CannotWrite(FFileName, QStringLiteral("the file could not be replaced"));
    file.setAutoRemove(false);
}

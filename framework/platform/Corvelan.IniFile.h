#pragma once

#include <QList>
#include <QString>

// An INI file held in memory: "[SECTION]" headers and "key=value" lines, read and
// written as UTF-8. Section and key names match without regard to case. A value is
// everything after the first "=" (trimmed), commas and "#" included. Comments,
// blank lines and keys nobody writes stay as they were when the file is saved.
class TIniFile {
public:
    TIniFile() = default;
    // Loads the file; a missing file reads as empty.
    explicit TIniFile(const QString& FileName);

    const QString& FileName() const { return FFileName; }
    void LoadFromText(const QString& Text);
    QString ToText() const;

    bool ValueExists(const QString& Section, const QString& Key) const;
    QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;
    // A value that is not a whole number reads as the default.
    int ReadInteger(const QString& Section, const QString& Key, int Default) const;
    // Replaces the value of an existing key, or adds the key (and the section).
    // A value with a line break cannot be stored and is refused.
    void WriteString(const QString& Section, const QString& Key, const QString& Value);
    // Removes the key's line; nothing when it is not there.
    void DeleteKey(const QString& Section, const QString& Key);
    // The number of key lines of the section.
    int KeyCount(const QString& Section) const;

    // Writes the file (owner read and write only), replacing it whole: a reader never
    // sees half of it. Fails with a message naming the file.
    void UpdateFile() const;

private:
    struct TLine {
        QString Text; // as read; rebuilt when the value changes
        QString Key;  // empty for comments and blank lines
        QString Value;
    };
    struct TSection {
        QString Name; // empty for the lines before the first header
        QList<TLine> Lines;
    };

    const TLine* FindLine(const QString& Section, const QString& Key) const;
    TSection& SectionFor(const QString& Section);

    QString FFileName;
    QList<TSection> FSections;
};

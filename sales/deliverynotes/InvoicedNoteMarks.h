#pragma once

// The counts of the invoice lines that take each sales delivery note and note line
// (DB_InvoicedNoteMarks.h), made on an enterprise that lacks them and read by the
// statements that would otherwise look the invoice lines up once per note or line.

class TDBController;

// Whether the engine keeps the counts on this enterprise: a Firebird one whose three
// triggers are there and active. A statement reads the mark columns only then.
bool InvoicedNoteMarksKept(TDBController& ADB);

// Makes the mark columns and triggers the enterprise lacks, each committed on its own,
// then counts the rows stored before, in one transaction; answers how many rows it
// counted. Nothing on another engine, or on a database without the notes' tables. Raises
// when a statement is refused (another program holding the tables, say): what was made
// stays, and what a half-made set leaves is never read as a count.
int KeepInvoicedNoteMarks(TDBController& ADB);

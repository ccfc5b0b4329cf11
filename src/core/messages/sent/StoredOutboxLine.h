#pragma once

#include "OutboxIndexLine.h"

#include <QString>
#include <QStringView>
#include <array>

// One line of the sent-items index as read from the file: its fields as views into the
// line's text, which must outlive it. A line splits at every ";", so a subject written by
// hand with a ";" in it runs on into further fields and reads only up to the first of them;
// the rest of the line stays as it is, and a change writes back only what it changes.
class StoredOutboxLine
{
public:
    StoredOutboxLine() = default;
    explicit StoredOutboxLine(QStringView text);

    QStringView Text() const { return m_text; }
    // The number of fields the line splits into.
    int FieldCount() const { return m_fieldCount; }
    // Only a line as long as a sending step writes it takes part in updates; a shorter one
    // was not written by the program and is kept as it stands.
    bool Updatable() const { return m_fieldCount >= OutboxIndexLine::UpdatableFieldCount; }
    // Field number field; empty past the line's last field.
    QStringView Field(int field) const;

    QStringView FileName() const { return Field(OutboxIndexLine::FileNameField); }
    QStringView Destination() const { return Field(OutboxIndexLine::DestinationField); }
    QStringView Les() const { return Field(OutboxIndexLine::LesField); }
    QStringView Network() const { return Field(OutboxIndexLine::NetworkField); }
    QStringView Date() const { return Field(OutboxIndexLine::DateField); }
    QStringView Time() const { return Field(OutboxIndexLine::TimeField); }
    QStringView Size() const { return Field(OutboxIndexLine::SizeField); }
    QStringView RefNo() const { return Field(OutboxIndexLine::RefNoField); }
    QStringView Status() const { return Field(OutboxIndexLine::StatusField); }
    QStringView Confirmation() const { return Field(OutboxIndexLine::ConfirmationField); }
    QStringView ToNames() const { return Field(OutboxIndexLine::ToNamesField); }
    QStringView CcNames() const { return Field(OutboxIndexLine::CcNamesField); }
    QStringView BccNames() const { return Field(OutboxIndexLine::BccNamesField); }
    QStringView Subject() const { return Field(OutboxIndexLine::SubjectField); }

    // The entry of a distress alert, drawn in red: its To names read "SEARCH & RESCUE" once
    // every colon is left out.
    bool IsDistressAlert() const;

    // The line with a new Ref.No. (unless newRefNo is empty) and a new status, every other
    // field as it stood. What comes from the transceiver never carries ";" or a line break
    // into the line. Only for an updatable line.
    QString WithRefNoAndStatus(const QString &newRefNo, const QString &newStatus) const;

private:
    QStringView m_text;
    // Where field n starts, for the fields a line of the program holds and the one after.
    std::array<qint32, OutboxIndexLine::FieldCount + 1> m_starts{};
    int m_fieldCount = 0;
};

#pragma once

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

// Reads a string table the way the tests need it: every entry in file order, the decoded
// texts by id, and a description of each line that breaks the format (id, one TAB, text
// with only the escapes \\, \r, \n and \t; empty lines and lines beginning with "#" skipped).
struct StringTableFile
{
    bool opened = false;
    QVector<int> ids;
    QMap<int, QString> texts;
    QStringList faults;

    static StringTableFile Read(const QString &path)
    {
        StringTableFile table;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return table;
        table.opened = true;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        static const QRegularExpression entry(QStringLiteral("^([0-9]+)\\t((?:[^\\\\\\t\\r]|\\\\[\\\\rnt])*)$"));
        for (qsizetype i = 0; i < lines.size(); ++i)
        {
            const QString &line = lines.at(i);
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const auto match = entry.match(line);
            if (!match.hasMatch())
            {
                table.faults.append(QStringLiteral("line %1: %2").arg(i + 1).arg(line));
                continue;
            }
            const int id = match.captured(1).toInt();
            table.ids.append(id);
            table.texts.insert(id, Unescape(match.captured(2)));
        }
        return table;
    }

    static QString Unescape(const QString &text)
    {
        QString plain;
        for (qsizetype i = 0; i < text.size(); ++i)
        {
            if (text.at(i) != QLatin1Char('\\') || i + 1 == text.size())
            {
                plain.append(text.at(i));
                continue;
            }
            const QChar code = text.at(++i);
            plain.append(code == QLatin1Char('r')   ? QChar(u'\r')
                         : code == QLatin1Char('n') ? QChar(u'\n')
                         : code == QLatin1Char('t') ? QChar(u'\t')
                                                    : code);
        }
        return plain;
    }
};

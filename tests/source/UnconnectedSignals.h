#pragma once

// The Qt signals declared in a set of source files that none of the files connects to: a
// signal counts as connected when "&Class::Name" (with any qualifier before the class) or
// "SIGNAL(Name(" appears in any of the files.
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace UnconnectedSignals
{
struct Declared
{
    QString className;
    QString signal;
    QString file;
};

// The class bodies in text: the name and the text between the braces.
inline QList<std::pair<QString, QString>> ClassBodies(const QString &text)
{
    static const QRegularExpression head(QStringLiteral(R"(\bclass\s+(?:[A-Z_]+_EXPORT\s+)?(\w+)(?:\s+final)?\s*(?::[^{;]*)?\{)"));
    QList<std::pair<QString, QString>> bodies;
    for (auto match = head.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const qsizetype start = found.capturedEnd();
        qsizetype end = start;
        for (int depth = 1; end < text.size() && depth > 0; ++end)
            depth += text[end] == u'{' ? 1 : text[end] == u'}' ? -1 : 0;
        bodies.append({found.captured(1), text.mid(start, end - start)});
    }
    return bodies;
}

inline QList<Declared> DeclaredSignals(const QHash<QString, QString> &files)
{
    static const QRegularExpression section(
        QStringLiteral(R"(\b(?:signals|Q_SIGNALS)\s*:(.*?)(?=\b(?:public|private|protected|signals|Q_SIGNALS)\b\s*(?:slots\s*)?:|$))"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression function(QStringLiteral(R"(\bvoid\s+(\w+)\s*\()"));
    static const QRegularExpression marked(QStringLiteral(R"(\bQ_SIGNAL\s+void\s+(\w+)\s*\()"));
    QList<Declared> declared;
    for (auto file = files.constBegin(); file != files.constEnd(); ++file)
        for (const auto &[className, body] : ClassBodies(file.value())) {
            for (auto block = section.globalMatch(body); block.hasNext();)
                for (auto name = function.globalMatch(block.next().captured(1)); name.hasNext();)
                    declared.append({className, name.next().captured(1), file.key()});
            for (auto name = marked.globalMatch(body); name.hasNext();)
                declared.append({className, name.next().captured(1), file.key()});
        }
    return declared;
}

// "Class::signal (file)" for each declared signal no file connects to.
inline QStringList Find(const QHash<QString, QString> &files)
{
    QStringList unconnected;
    for (const Declared &signal : DeclaredSignals(files)) {
        const QRegularExpression pointer(QStringLiteral(R"(&\s*(?:\w+::)*%1::%2\b)")
                                             .arg(QRegularExpression::escape(signal.className), QRegularExpression::escape(signal.signal)));
        const QRegularExpression macro(QStringLiteral(R"(SIGNAL\s*\(\s*%1\s*\()").arg(QRegularExpression::escape(signal.signal)));
        bool connected = false;
        for (const QString &text : files)
            if (text.contains(pointer) || text.contains(macro)) {
                connected = true;
                break;
            }
        if (!connected)
            unconnected.append(QStringLiteral("%1::%2 (%3)").arg(signal.className, signal.signal, signal.file));
    }
    unconnected.sort();
    return unconnected;
}
}

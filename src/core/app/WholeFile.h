#pragma once

#include "RuntimeError.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Writing and reading a file as a whole. A write goes to a temporary file that replaces
// the old one only once it is complete, so a crash or a full disk keeps the old file.
namespace WholeFile
{
std::optional<RuntimeError> Save(const QString &path, const QByteArray &contents);

struct ReadResult
{
    QByteArray contents;
    std::optional<RuntimeError> error;
};
ReadResult Load(const QString &path);
}

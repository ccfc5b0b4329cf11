#pragma once

#include "logs/RuntimeError.h"

#include <QString>
#include <optional>

// The read mark of a stored text in its index ("in.idx", "egc.idx"): a line whose last part,
// split at ":", is the text's file name (same case) and whose read-mark part reads "No" in
// any case gets "Yes" there. Nothing else of the file changes, byte for byte:
// not the other lines, not the line ends. The index is rewritten whole through a temporary
// file, so a failure leaves the old one as it was.
namespace IndexReadMark
{
struct Result
{
    bool marked = false;   // a line was changed and the index rewritten
    std::optional<RuntimeError> error;
};

// readMarkPart: the read mark's place among the parts of a line, from 0. An index that cannot
// be read is an error; one without a line to change is left untouched.
Result MarkRead(const QString &indexPath, const QString &diskFile, int readMarkPart);
}

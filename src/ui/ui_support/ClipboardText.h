#pragma once

#include <QString>

#include <optional>

// The clipboard's text as the editor's commands use it. Another program may hold the
// clipboard: then a call fails and says so, and the caller leaves its text as it was.
class IClipboardText
{
public:
    virtual ~IClipboardText() = default;
    // True when the clipboard took the text.
    virtual bool SetText(const QString &text) = 0;
    // Nothing when the clipboard could not be read; an empty text when it holds none.
    virtual std::optional<QString> Text() const = 0;
};

// The desktop's clipboard.
class SystemClipboardText final : public IClipboardText
{
public:
    bool SetText(const QString &text) override;
    std::optional<QString> Text() const override;
};

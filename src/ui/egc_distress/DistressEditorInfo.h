#pragma once

#include <QDialog>

class Localisation;

// The two prompts of the distress message editor: DistressEditorInfo1 asks Yes or No,
// DistressEditorInfo2 only tells. The caller sets the caption and the text, shows the prompt
// modally and reads Result: 0 until a button is pressed (also after the close box), 1 after
// OK ("Yes"), 2 after Cancel ("No"). The buttons hide the prompt; the caller releases it.
class DistressEditorInfo : public QDialog
{
    Q_OBJECT

public:
    enum class Kind
    {
        YesNo,   // DistressEditorInfo1
        Notice   // DistressEditorInfo2
    };

    DistressEditorInfo(Kind kind, const Localisation &texts, QWidget *parent = nullptr);

    void SetText(const QString &text);
    int Result() const { return m_result; }

private:
    void LoadCaptions();
    void Answer(int result);

    Kind m_kind;
    const Localisation &m_texts;
    int m_result = 0;
};

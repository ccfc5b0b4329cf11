#pragma once

#include <QObject>

// Every label of the program shows its text as it stands: a text that came from the
// transceiver, a message or a file is never read as markup, in a window's label or a message
// box alike. Installed on the application, it sets each label to plain text before it is
// first shown.
class PlainTextLabels final : public QObject
{
    Q_OBJECT

public:
    explicit PlainTextLabels(QObject *parent = nullptr);
    ~PlainTextLabels() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
